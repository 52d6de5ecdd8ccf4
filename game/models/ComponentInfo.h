#pragma once
// One gun component of the catalogue: its row, its unlock rule, how it stands for the player on
// each gun, its new-item mark and its attribute lines. Unlock and equip states are read from the
// unlock rules and the progress store each time they are asked.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/data/progress/OwnershipState.h"
#include "game/data/progress/UnlockInfo.h"
#include "game/data/tables/DRComponent.h"
#include "game/models/ComponentAttrInfo.h"
#include "game/models/GunAttrType.h"
#include "game/models/GunPartKind.h"

namespace game {

class ComponentInfo {
public:
    explicit ComponentInfo(const DRComponent& row);
    ComponentInfo(const ComponentInfo&) = delete;
    ComponentInfo& operator=(const ComponentInfo&) = delete;

    int ComponentId() const { return m_Row.Id(); }
    const DRComponent& Row() const { return m_Row; }
    GunPartKind PartKind() const { return static_cast<GunPartKind>(m_Row.GunPart()); }
    const std::string& ModelPath() const { return m_Row.ModelPath(); }
    // The component has no model of its own.
    bool IsModelEmpty() const { return m_IsModelEmpty; }
    const std::string& IconPath() const { return m_Row.UIIconPath(); }
    const std::string& ComponentName() const { return m_Row.ComponentName(); }
    // None only when the unlock rules had no rule for the row.
    const UnlockInfo* GetUnlockInfo() const { return m_UnlockInfo ? &*m_UnlockInfo : nullptr; }
    int ActivateLevel() const { return m_UnlockInfo ? m_UnlockInfo->LevelId() : -1; }

    OwnershipState GetState(int gunId) const;
    bool IsUnlocked(int gunId) const;
    // Locked, its level reached, and affordable when it costs coins (a balance equal to the cost pays).
    bool CanUnlock(int gunId) const;

    bool HasRedDot() const { return m_HasRedDot; }
    bool RedDotSeen() const { return m_RedDotSeen; }
    // The mark shows while the component can be unlocked for the first gun it fits, until seen.
    // A component that fits no gun has no mark.
    void RefreshRedDot();
    void ResetRedDot();
    void MarkRedDotSeen();

    bool HasAttr(GunAttrType type) const { return FindAttr(type) != nullptr; }
    // None, with an error, for a type the component has no line of.
    const ComponentAttrInfo* GetAttrInfo(GunAttrType type) const;
    // 0 for a type without a line.
    float GetAttrValue(GunAttrType type) const;
    std::vector<const ComponentAttrInfo*> GetAttrList() const;
    std::vector<float> GetAttrValues() const;

private:
    const ComponentAttrInfo* FindAttr(GunAttrType type) const;

    const DRComponent& m_Row;
    bool m_IsModelEmpty = true;
    std::optional<UnlockInfo> m_UnlockInfo;
    bool m_HasRedDot = false;
    bool m_RedDotSeen = false;
    // In the order Recoil, ReloadTime, SniperLens, Mass, Range.
    std::vector<std::pair<GunAttrType, std::unique_ptr<ComponentAttrInfo>>> m_AttrInfos;
};

}  // namespace game
