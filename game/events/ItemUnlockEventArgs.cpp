/*
 * Create overwrites all three fields of the pooled event, so the Gun kind that Clear leaves does
 * not show in a newly created one.
 */
#include "game/events/ItemUnlockEventArgs.h"

namespace game {

fw::PoolPtr<ItemUnlockEventArgs> ItemUnlockEventArgs::Create(int itemId, UnlockType kind, bool unlocked)
{
    auto e = fw::ReferencePool::Acquire<ItemUnlockEventArgs>();
    e->m_ItemId = itemId;
    e->m_Kind = kind;
    e->m_Unlocked = unlocked;
    return e;
}

void ItemUnlockEventArgs::Clear()
{
    m_ItemId = 0;
    m_Kind = UnlockType::Gun;
    m_Unlocked = false;
}

}  // namespace game
