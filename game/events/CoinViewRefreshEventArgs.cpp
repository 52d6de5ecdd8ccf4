/*
 * Fills a pooled event with the count; Clear sets it back to 0, as in a new object.
 */
#include "game/events/CoinViewRefreshEventArgs.h"

namespace game {

fw::PoolPtr<CoinViewRefreshEventArgs> CoinViewRefreshEventArgs::Create(int count)
{
    auto e = fw::ReferencePool::Acquire<CoinViewRefreshEventArgs>();
    e->m_Count = count;
    return e;
}

void CoinViewRefreshEventArgs::Clear() { m_Count = 0; }

}  // namespace game
