/*
 * Supplies the fire event from the pool; it has no arguments to store or reset.
 */
#include "game/events/FirePressEventArgs.h"

namespace game {

fw::PoolPtr<FirePressEventArgs> FirePressEventArgs::Create()
{
    return fw::ReferencePool::Acquire<FirePressEventArgs>();
}

void FirePressEventArgs::Clear() {}

}  // namespace game
