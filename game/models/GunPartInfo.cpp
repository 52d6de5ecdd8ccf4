/*
 * Keeps the state of one part slot: its candidates, unlock counts, sort key and red dot. The
 * constructor walks the catalogue's list once for the sort key and the fixed parts, then Recount
 * asks each candidate about the gun's unlocks. The dot follows whether anything can be unlocked
 * until it is marked seen, and ResetRedDot lets it show again.
 */
#include "game/models/GunPartInfo.h"

#include "game/core/GameLog.h"
#include "game/models/ComponentInfo.h"
#include "game/models/DataInstrumen.h"
#include "game/models/RefitGunInfo.h"

namespace game {

// Calls owner.GunId(), so the owner's gun id must be set before its slots are made. The
// catalogue's list is kept by pointer and must outlive this object.
GunPartInfo::GunPartInfo(const RefitGunInfo& owner, GunPartKind kind, const DataInstrumen& catalogue)
    : m_Owner(owner),
      m_Catalogue(catalogue),
      m_PartKind(kind),
      m_ComponentIds(&catalogue.GetGunComponentList(owner.GunId(), kind))
{
    for (const int id : *m_ComponentIds) {
        const ComponentInfo* component = m_Catalogue.FindComponentInfo(id);
        if (component == nullptr) continue;
        if (component->IsUnlocked(owner.GunId())) ++m_UnlockedCount;
        const int sort = component->Row().PartSort();
        // The first positive sort wins: candidates with 3, 3 and 5 leave the slot at 3 and log an
        // error for the last.
        if (m_PartSort <= 0 || m_PartSort == sort) {
            m_PartSort = sort;
        } else {
            GameLog::LogError("gun {}: component {} gives its slot the sort {}, the slot already has {}", owner.GunId(),
                              id, sort, m_PartSort);
        }
        if (!component->Row().IsCanRefit()) m_FixedComponentIds.push_back(id);
    }
    m_RedDotSeen = false;
    Recount();
    m_HasRedDot = m_CanUnlockAny;
    // An empty candidate list also counts as all fixed, since 0 equals 0.
    m_IsAllFixed = m_ComponentIds->size() == m_FixedComponentIds.size();
}

void GunPartInfo::Recount()
{
    m_UnlockedCount = 0;
    m_CanUnlockAny = false;
    for (const int id : *m_ComponentIds) {
        const ComponentInfo* component = m_Catalogue.FindComponentInfo(id);
        if (component == nullptr) continue;
        if (component->IsUnlocked(m_Owner.GunId())) ++m_UnlockedCount;
        if (component->CanUnlock(m_Owner.GunId())) m_CanUnlockAny = true;
    }
}

void GunPartInfo::RefreshRedDot()
{
    if (m_RedDotSeen) {
        // Once seen, the dot stays off whatever can be unlocked, and the counts keep their last
        // values.
        m_HasRedDot = false;
        return;
    }
    Recount();
    m_HasRedDot = m_CanUnlockAny;
}

void GunPartInfo::ResetRedDot()
{
    m_RedDotSeen = false;
    Recount();
    m_HasRedDot = m_CanUnlockAny;
}

void GunPartInfo::MarkRedDotSeen()
{
    // Only a dot that is showing can be marked seen; otherwise a later unlockable part could never
    // raise it.
    if (!m_HasRedDot) return;
    m_HasRedDot = false;
    m_RedDotSeen = true;
}

}  // namespace game
