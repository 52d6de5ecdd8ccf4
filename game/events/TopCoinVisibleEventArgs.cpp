/*
 * Stores one visibility flag in a pooled event; Clear sets it back to false, the in-class default.
 */
#include "game/events/TopCoinVisibleEventArgs.h"

namespace game {

fw::PoolPtr<TopCoinVisibleEventArgs> TopCoinVisibleEventArgs::Create(bool visible)
{
    auto e = fw::ReferencePool::Acquire<TopCoinVisibleEventArgs>();
    e->m_Visible = visible;
    return e;
}

void TopCoinVisibleEventArgs::Clear() { m_Visible = false; }

}  // namespace game
