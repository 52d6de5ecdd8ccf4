/*
 * Takes an event from the pool and drops the user data passed in, so UserData() stays empty.
 */
#include "game/events/AreaStartEventArgs.h"

namespace game {

fw::PoolPtr<AreaStartEventArgs> AreaStartEventArgs::Create(const std::any& /*userData*/)
{
    return fw::ReferencePool::Acquire<AreaStartEventArgs>();
}

void AreaStartEventArgs::Clear() {}

}  // namespace game
