/*
 * Supplies the payload-free battle signal from the pool; Clear has no field to reset.
 */
#include "game/events/BattleSignalEventArgs.h"

namespace game {

fw::PoolPtr<BattleSignalEventArgs> BattleSignalEventArgs::Create()
{
    return fw::ReferencePool::Acquire<BattleSignalEventArgs>();
}

void BattleSignalEventArgs::Clear() {}

}  // namespace game
