/*
 * Acquires a pooled event that carries no data, so Clear resets nothing.
 */
#include "game/events/ScopeAnimationEventArgs.h"

namespace game {

fw::PoolPtr<ScopeAnimationEventArgs> ScopeAnimationEventArgs::Create()
{
    return fw::ReferencePool::Acquire<ScopeAnimationEventArgs>();
}

void ScopeAnimationEventArgs::Clear() {}

}  // namespace game
