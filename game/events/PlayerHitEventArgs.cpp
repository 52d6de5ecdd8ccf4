/*
 * Acquires a pooled event without data, leaving Clear nothing to reset.
 */
#include "game/events/PlayerHitEventArgs.h"

namespace game {

fw::PoolPtr<PlayerHitEventArgs> PlayerHitEventArgs::Create()
{
    return fw::ReferencePool::Acquire<PlayerHitEventArgs>();
}

void PlayerHitEventArgs::Clear() {}

}  // namespace game
