/*
 * Acquires a pooled event that carries no data, so Clear resets nothing.
 */
#include "game/events/OnlineBoxCloseEventArgs.h"

namespace game {

fw::PoolPtr<OnlineBoxCloseEventArgs> OnlineBoxCloseEventArgs::Create()
{
    return fw::ReferencePool::Acquire<OnlineBoxCloseEventArgs>();
}

void OnlineBoxCloseEventArgs::Clear() {}

}  // namespace game
