#pragma once
#include "platform/framework/events/EventArgs.h"
#include "platform/framework/base/ReferencePool.h"

namespace game {

// The airdrop timer ran out.
class AirdropTimeoutEventArgs final : public fw::EventArgs {
public:
    static int EventId() { return fw::EventIdOf<AirdropTimeoutEventArgs>(); }

    AirdropTimeoutEventArgs() = default;

    static fw::PoolPtr<AirdropTimeoutEventArgs> Create();

    void Clear() override;
    int Id() const override { return EventId(); }
};

}  // namespace game
