/*
 * Carries no data of its own: the arrival of the event is the whole message, and Create hands the
 * object out as a pooled pointer.
 */
#pragma once
#include "platform/framework/GameEventArgs.h"
#include "platform/framework/ReferencePool.h"

namespace game {

// An enemy bullet hit the player.
class PlayerHitEventArgs final : public fw::GameEventArgs {
public:
    static int EventId() { return fw::EventIdOf<PlayerHitEventArgs>(); }

    PlayerHitEventArgs() = default;

    static fw::PoolPtr<PlayerHitEventArgs> Create();

    void Clear() override;
    int Id() const override { return EventId(); }
};

}  // namespace game
