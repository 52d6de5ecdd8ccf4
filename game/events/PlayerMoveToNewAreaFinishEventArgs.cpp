/*
 * Acquires a pooled event and ignores the user data passed in, so Clear has nothing to drop.
 */
#include "game/events/PlayerMoveToNewAreaFinishEventArgs.h"

namespace game {

fw::PoolPtr<PlayerMoveToNewAreaFinishEventArgs> PlayerMoveToNewAreaFinishEventArgs::Create(const std::any& /*userData*/)
{
    return fw::ReferencePool::Acquire<PlayerMoveToNewAreaFinishEventArgs>();
}

void PlayerMoveToNewAreaFinishEventArgs::Clear() {}

}  // namespace game
