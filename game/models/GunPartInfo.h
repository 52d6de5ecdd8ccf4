#pragma once
// One part slot of one gun: its candidate components (smallest Rank first), how many of them the
// player has unlocked, whether any can be unlocked now, its sort key and its new-item mark.
#include <vector>

#include "game/models/GunPartKind.h"

namespace game {

class DataInstrumen;
class RefitGunInfo;

class GunPartInfo {
public:
    GunPartInfo(const RefitGunInfo& owner, GunPartKind kind, const DataInstrumen& catalogue);
    GunPartInfo(const GunPartInfo&) = delete;
    GunPartInfo& operator=(const GunPartInfo&) = delete;

    GunPartKind PartKind() const { return m_PartKind; }
    // The catalogue's own list, shared and never changed here.
    const std::vector<int>& ComponentIds() const { return *m_ComponentIds; }
    int UnlockedCount() const { return m_UnlockedCount; }
    bool CanUnlockAny() const { return m_CanUnlockAny; }
    // -1 before any candidate gave one.
    int PartSort() const { return m_PartSort; }
    // Candidates that cannot be refitted.
    const std::vector<int>& FixedComponentIds() const { return m_FixedComponentIds; }
    // Every candidate is fixed: the slot is not offered for refitting.
    bool IsAllFixed() const { return m_IsAllFixed; }
    const RefitGunInfo& Owner() const { return m_Owner; }
    bool HasRedDot() const { return m_HasRedDot; }
    bool RedDotSeen() const { return m_RedDotSeen; }

    void Recount();
    void RefreshRedDot();
    void ResetRedDot();
    void MarkRedDotSeen();

private:
    const RefitGunInfo& m_Owner;
    const DataInstrumen& m_Catalogue;
    GunPartKind m_PartKind;
    const std::vector<int>* m_ComponentIds;
    int m_UnlockedCount = 0;
    bool m_CanUnlockAny = false;
    int m_PartSort = -1;
    std::vector<int> m_FixedComponentIds;
    bool m_IsAllFixed = false;
    bool m_HasRedDot = false;
    bool m_RedDotSeen = false;
};

}  // namespace game
