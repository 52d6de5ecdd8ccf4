/*
 * Acquires a pooled event; the user data argument is ignored, so Clear stays empty.
 */
#include "game/events/PlayerShootEventArgs.h"

namespace game {

fw::PoolPtr<PlayerShootEventArgs> PlayerShootEventArgs::Create(const std::any& /*userData*/)
{
    return fw::ReferencePool::Acquire<PlayerShootEventArgs>();
}

void PlayerShootEventArgs::Clear() {}

}  // namespace game
