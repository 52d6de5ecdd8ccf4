#pragma once
#include "game/data/progress/UnlockType.h"
#include "platform/framework/events/EventArgs.h"
#include "platform/framework/base/ReferencePool.h"

namespace game {

// An item was selected (Unlocked false) or unlocked (true). Clear sets Kind to Gun, not None.
class ItemUnlockEventArgs final : public fw::EventArgs {
public:
    static int EventId() { return fw::EventIdOf<ItemUnlockEventArgs>(); }

    ItemUnlockEventArgs() = default;

    static fw::PoolPtr<ItemUnlockEventArgs> Create(int itemId, UnlockType kind, bool unlocked);

    void Clear() override;
    int Id() const override { return EventId(); }

    int ItemId() const { return m_ItemId; }
    UnlockType Kind() const { return m_Kind; }
    bool Unlocked() const { return m_Unlocked; }

private:
    int m_ItemId = 0;
    UnlockType m_Kind = UnlockType::None;
    bool m_Unlocked = false;
};

}  // namespace game
