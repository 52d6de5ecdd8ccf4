/*
 * Stores in a pooled event whether the close follows a reward; Clear sets the flag back to false.
 */
#include "game/events/UnlockFormClosedEventArgs.h"

namespace game {

fw::PoolPtr<UnlockFormClosedEventArgs> UnlockFormClosedEventArgs::Create(bool afterReward)
{
    auto e = fw::ReferencePool::Acquire<UnlockFormClosedEventArgs>();
    e->m_AfterReward = afterReward;
    return e;
}

void UnlockFormClosedEventArgs::Clear() { m_AfterReward = false; }

}  // namespace game
