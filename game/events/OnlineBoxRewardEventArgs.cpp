/*
 * Acquires a pooled event whose kind is its whole message; Clear resets nothing.
 */
#include "game/events/OnlineBoxRewardEventArgs.h"

namespace game {

fw::PoolPtr<OnlineBoxRewardEventArgs> OnlineBoxRewardEventArgs::Create()
{
    return fw::ReferencePool::Acquire<OnlineBoxRewardEventArgs>();
}

void OnlineBoxRewardEventArgs::Clear() {}

}  // namespace game
