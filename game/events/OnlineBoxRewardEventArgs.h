#pragma once
#include "platform/framework/events/EventArgs.h"
#include "platform/framework/base/ReferencePool.h"

namespace game {

// The video for an online box was watched to the end.
class OnlineBoxRewardEventArgs final : public fw::EventArgs {
public:
    static int EventId() { return fw::EventIdOf<OnlineBoxRewardEventArgs>(); }

    OnlineBoxRewardEventArgs() = default;

    static fw::PoolPtr<OnlineBoxRewardEventArgs> Create();

    void Clear() override;
    int Id() const override { return EventId(); }
};

}  // namespace game
