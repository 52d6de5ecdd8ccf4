/*
 * Create stores the settled flag in a pooled event; the header's inline Clear resets it.
 */
#include "game/events/CoinChangedEventArgs.h"

namespace game {

fw::PoolPtr<CoinChangedEventArgs> CoinChangedEventArgs::Create(bool settled)
{
    auto e = fw::ReferencePool::Acquire<CoinChangedEventArgs>();
    e->m_Settled = settled;
    return e;
}

}  // namespace game
