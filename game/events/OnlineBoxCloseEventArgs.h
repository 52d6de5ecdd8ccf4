#pragma once
#include "platform/framework/events/EventArgs.h"
#include "platform/framework/base/ReferencePool.h"

namespace game {

// An online box was put into the box list.
class OnlineBoxCloseEventArgs final : public fw::EventArgs {
public:
    static int EventId() { return fw::EventIdOf<OnlineBoxCloseEventArgs>(); }

    OnlineBoxCloseEventArgs() = default;

    static fw::PoolPtr<OnlineBoxCloseEventArgs> Create();

    void Clear() override;
    int Id() const override { return EventId(); }
};

}  // namespace game
