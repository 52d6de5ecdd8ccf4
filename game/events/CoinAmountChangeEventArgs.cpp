/*
 * Create puts the balance into a pooled event; the inline Clear in the header zeroes it.
 */
#include "game/events/CoinAmountChangeEventArgs.h"

namespace game {

fw::PoolPtr<CoinAmountChangeEventArgs> CoinAmountChangeEventArgs::Create(float balance)
{
    auto e = fw::ReferencePool::Acquire<CoinAmountChangeEventArgs>();
    e->m_Balance = balance;
    return e;
}

}  // namespace game
