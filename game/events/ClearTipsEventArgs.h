#pragma once
#include "platform/framework/events/EventArgs.h"
#include "platform/framework/base/ReferencePool.h"

namespace game {

// Stop the toast and drop the waiting ones.
class ClearTipsEventArgs final : public fw::EventArgs {
public:
    static int EventId() { return fw::EventIdOf<ClearTipsEventArgs>(); }

    ClearTipsEventArgs() = default;

    static fw::PoolPtr<ClearTipsEventArgs> Create();

    void Clear() override;
    int Id() const override { return EventId(); }
};

}  // namespace game
