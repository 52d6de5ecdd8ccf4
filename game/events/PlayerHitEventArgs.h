#pragma once
#include "platform/framework/events/EventArgs.h"
#include "platform/framework/base/ReferencePool.h"

namespace game {

// An enemy bullet hit the player.
class PlayerHitEventArgs final : public fw::EventArgs {
public:
    static int EventId() { return fw::EventIdOf<PlayerHitEventArgs>(); }

    PlayerHitEventArgs() = default;

    static fw::PoolPtr<PlayerHitEventArgs> Create();

    void Clear() override;
    int Id() const override { return EventId(); }
};

}  // namespace game
