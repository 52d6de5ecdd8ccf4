/*
 * Fills a pooled event with the show flag; Clear puts it back to false, the value a new object
 * starts with.
 */
#include "game/events/BattleToggleEventArgs.h"

namespace game {

fw::PoolPtr<BattleToggleEventArgs> BattleToggleEventArgs::Create(bool show)
{
    auto e = fw::ReferencePool::Acquire<BattleToggleEventArgs>();
    e->m_Show = show;
    return e;
}

void BattleToggleEventArgs::Clear() { m_Show = false; }

}  // namespace game
