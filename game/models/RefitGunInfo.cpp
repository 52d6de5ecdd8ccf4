/*
 * Builds and keeps the slots of one gun and answers what sits in them. The constructor fills the
 * slot table, the equipped map, the preview map and the sorted kind lists in that order, since
 * each step reads the ones before. Equipping writes through to the progress store, while
 * previewing touches only memory. The attribute sums resolve ids through the catalogue on each
 * call, so they follow the maps without any refresh; the slot order changes only when
 * RefreshPartRedDots runs.
 */
#include "game/models/RefitGunInfo.h"

#include <algorithm>

#include "game/data/progress/DataUnlock.h"
#include "game/data/progress/PlayerDataCenter.h"
#include "game/core/GameLog.h"
#include "game/models/ComponentInfo.h"
#include "game/models/DataInstrumen.h"
#include "game/data/progress/DataManagers.h"

namespace game {

// The catalogue is kept by reference and must outlive this object.
RefitGunInfo::RefitGunInfo(int gunId, const DataInstrumen& catalogue) : m_GunId(gunId), m_Catalogue(catalogue)
{
    PlayerDataCenter* store = GetPlayerData();
    m_PartKinds = catalogue.GetGunPart(gunId);
    for (const GunPartKind kind : m_PartKinds) {
        auto part = std::make_unique<GunPartInfo>(*this, kind, catalogue);
        // Without a store the slot counts as having nothing stored, so the default below still
        // applies but stays in memory.
        int equipped = store != nullptr ? store->GetGunPartComponent(gunId, kind) : -1;
        const std::vector<int>& candidates = part->ComponentIds();
        // Only the first candidate can be the default. With candidates 12, 15 and nothing stored,
        // 12 is equipped and saved; with a first id of 0 the slot keeps its negative value.
        if (equipped < 0 && !candidates.empty() && candidates.front() > 0) {
            equipped = candidates.front();
            if (store != nullptr) store->SetGunPartComponent(gunId, kind, equipped);
        }
        m_PartInfos.emplace_back(kind, std::move(part));
        m_EquippedComponents.emplace_back(kind, equipped);
    }
    // The preview map gets its slots from this copy; before it, SetPreviewComponent would find no
    // slot to change.
    ResetPreview();
    for (const auto& [kind, part] : m_PartInfos) {
        m_FixedComponentIds.insert(m_FixedComponentIds.end(), part->FixedComponentIds().begin(),
                                   part->FixedComponentIds().end());
    }
    // Runs after the slot table is full, because GetPartInfo is dereferenced without a check.
    for (const GunPartKind kind : m_PartKinds) {
        if (!GetPartInfo(kind)->IsAllFixed()) m_RefitPartKinds.push_back(kind);
    }
    SortPartKinds();
    if (const DataUnlock* unlock = GetDataManager<DataUnlock>()) {
        // The rule is copied, so GetUnlockInfo points into this object and does not follow later
        // changes in the manager's data.
        if (const UnlockInfo* rule = unlock->GetGunUnlockInfo(gunId)) m_UnlockInfo = *rule;
    }
}

// Worked out afresh on each call. The unlock check comes first, so a locked gun is never reported
// as equipped, even if the catalogue names it as the equipped one. Without an unlock manager the
// answer is NoGet.
OwnershipState RefitGunInfo::GetGunState() const
{
    DataUnlock* unlock = GetDataManager<DataUnlock>();
    if (unlock == nullptr || !unlock->IsGunUnlocked(m_GunId)) {
        const bool reached = unlock != nullptr && unlock->IsGunReachActivateLevel(m_GunId);
        return reached ? OwnershipState::ActiveNotUnlock : OwnershipState::NoGet;
    }
    return m_Catalogue.EquippedGunId() == m_GunId ? OwnershipState::Equiped : OwnershipState::UnlockNotEquip;
}

bool RefitGunInfo::IsGunUnlocked() const
{
    const OwnershipState state = GetGunState();
    return state == OwnershipState::UnlockNotEquip || state == OwnershipState::Equiped;
}

// The part stays owned by this object; callers must not delete it or keep it longer than the gun.
GunPartInfo* RefitGunInfo::GetPartInfo(GunPartKind kind) const
{
    for (const auto& [slot, part] : m_PartInfos) {
        if (slot == kind) return part.get();
    }
    return nullptr;
}

const std::vector<int>* RefitGunInfo::GetPartComponentIds(GunPartKind kind) const
{
    const GunPartInfo* part = GetPartInfo(kind);
    return part != nullptr ? &part->ComponentIds() : nullptr;
}

std::vector<int> RefitGunInfo::GetAllPartComponentIds() const
{
    std::vector<int> ids;
    for (const auto& entry : m_PartInfos) {
        ids.insert(ids.end(), entry.second->ComponentIds().begin(), entry.second->ComponentIds().end());
    }
    return ids;
}

std::vector<GunPartInfo*> RefitGunInfo::GetAllPartInfos() const
{
    std::vector<GunPartInfo*> parts;
    for (const auto& entry : m_PartInfos) parts.push_back(entry.second.get());
    return parts;
}

int RefitGunInfo::Find(const PartMap& map, GunPartKind kind)
{
    for (const auto& [slot, id] : map) {
        if (slot == kind) return id;
    }
    return -1;
}

// Points into the map's own storage, so the result is for immediate use: replacing the map, as
// ResetPreview does, may leave it dangling.
int* RefitGunInfo::FindSlot(PartMap& map, GunPartKind kind)
{
    for (auto& [slot, id] : map) {
        if (slot == kind) return &id;
    }
    return nullptr;
}

int RefitGunInfo::GetEquippedComponentId(GunPartKind kind) const { return Find(m_EquippedComponents, kind); }

int RefitGunInfo::GetPreviewComponentId(GunPartKind kind) const { return Find(m_PreviewComponents, kind); }

// The preview map is left alone, so a preview made earlier still shows until ResetPreview is
// called.
void RefitGunInfo::SetEquippedComponent(GunPartKind kind, int componentId)
{
    int* slot = FindSlot(m_EquippedComponents, kind);
    if (slot == nullptr) {
        GameLog::LogError("gun {} has no slot of kind {}; nothing equipped", m_GunId, static_cast<int>(kind));
        return;
    }
    *slot = componentId;
    // The map already holds the new id here, so without a store the choice lasts only as long as
    // this object.
    if (PlayerDataCenter* store = GetPlayerData()) store->SetGunPartComponent(m_GunId, kind, componentId);
}

void RefitGunInfo::SetPreviewComponent(GunPartKind kind, int componentId)
{
    int* slot = FindSlot(m_PreviewComponents, kind);
    if (slot == nullptr) {
        GameLog::LogError("gun {} has no slot of kind {}; nothing previewed", m_GunId, static_cast<int>(kind));
        return;
    }
    *slot = componentId;
}

// Shared by the equipped and the preview getters, so the result may be shorter than the map and
// its positions do not match the slots.
std::vector<const ComponentInfo*> RefitGunInfo::ComponentsOf(const PartMap& map) const
{
    std::vector<const ComponentInfo*> components;
    for (const auto& [kind, id] : map) {
        const ComponentInfo* component = m_Catalogue.FindComponentInfo(id);
        if (component != nullptr) {
            components.push_back(component);
        } else if (m_ReportedMissing.emplace(static_cast<int>(kind), id).second) {
            GameLog::LogWarning("gun {}: slot {} holds component {}, which the catalogue does not have; left out",
                                m_GunId, static_cast<int>(kind), id);
        }
    }
    return components;
}

std::vector<const ComponentInfo*> RefitGunInfo::GetEquippedComponents() const
{
    return ComponentsOf(m_EquippedComponents);
}

std::vector<const ComponentInfo*> RefitGunInfo::GetPreviewComponents() const
{
    return ComponentsOf(m_PreviewComponents);
}

std::vector<int> RefitGunInfo::GetEquippedComponentIds() const
{
    std::vector<int> ids;
    for (const ComponentInfo* component : GetEquippedComponents()) ids.push_back(component->ComponentId());
    return ids;
}

float RefitGunInfo::GetEquippedComAttrSum(GunAttrType type) const
{
    float sum = 0.0f;
    for (const ComponentInfo* component : GetEquippedComponents()) sum += component->GetAttrValue(type);
    return sum;
}

float RefitGunInfo::GetPreviewComAttrSum(GunAttrType type) const
{
    float sum = 0.0f;
    for (const ComponentInfo* component : GetPreviewComponents()) sum += component->GetAttrValue(type);
    return sum;
}

// Later candidates that are unknown or lack the attribute are skipped, but such a first candidate
// ends the search with none. For values 5, 8, 8 the largest is the second candidate, as the third
// is not strictly larger; the smallest is the first.
const ComponentInfo* RefitGunInfo::ExtremeComponent(GunPartKind kind, GunAttrType type, bool largest) const
{
    const std::vector<int>* candidates = GetPartComponentIds(kind);
    if (candidates == nullptr || candidates->empty()) return nullptr;
    const ComponentInfo* best = m_Catalogue.FindComponentInfo(candidates->front());
    if (best == nullptr || !best->HasAttr(type)) return nullptr;
    for (std::size_t i = 1; i < candidates->size(); ++i) {
        const ComponentInfo* other = m_Catalogue.FindComponentInfo((*candidates)[i]);
        if (other == nullptr || !other->HasAttr(type)) continue;
        const float value = other->GetAttrValue(type);
        const float held = best->GetAttrValue(type);
        if (largest ? value > held : value < held) best = other;
    }
    return best;
}

const ComponentInfo* RefitGunInfo::GetBestPartComponent(GunPartKind kind, GunAttrType type) const
{
    return ExtremeComponent(kind, type, true);
}

const ComponentInfo* RefitGunInfo::GetWorstPartComponent(GunPartKind kind, GunAttrType type) const
{
    return ExtremeComponent(kind, type, false);
}

// Each slot picks its best candidate on its own, and a slot that yields none adds nothing. Largest
// means the highest number, whether or not a high value helps the gun.
float RefitGunInfo::GetBestPartsAttrSum(GunAttrType type) const
{
    float sum = 0.0f;
    for (const GunPartKind kind : m_PartKinds) {
        if (const ComponentInfo* component = GetBestPartComponent(kind, type)) sum += component->GetAttrValue(type);
    }
    return sum;
}

float RefitGunInfo::GetWorstPartsAttrSum(GunAttrType type) const
{
    float sum = 0.0f;
    for (const GunPartKind kind : m_PartKinds) {
        if (const ComponentInfo* component = GetWorstPartComponent(kind, type)) sum += component->GetAttrValue(type);
    }
    return sum;
}

// The counts must be fresh before sorting, because the order is decided by them.
void RefitGunInfo::RefreshPartRedDots()
{
    for (const auto& entry : m_PartInfos) entry.second->Recount();
    SortPartKinds();
}

void RefitGunInfo::SortPartKinds()
{
    // Each kind in both lists needs an entry in the slot table, as the lookups are dereferenced.
    // For example, a slot with an unlock available and 1 unlocked goes before one with none
    // available and 4 unlocked; the counts matter only when the first test ties, and the sort key
    // only after that.
    const auto before = [this](GunPartKind a, GunPartKind b) {
        const GunPartInfo& x = *GetPartInfo(a);
        const GunPartInfo& y = *GetPartInfo(b);
        if (x.CanUnlockAny() != y.CanUnlockAny()) return x.CanUnlockAny();
        if (x.UnlockedCount() != y.UnlockedCount()) return x.UnlockedCount() > y.UnlockedCount();
        return x.PartSort() < y.PartSort();
    };
    // A stable sort keeps fully tied slots in their previous order, so they do not swap places
    // between refreshes.
    std::stable_sort(m_PartKinds.begin(), m_PartKinds.end(), before);
    std::stable_sort(m_RefitPartKinds.begin(), m_RefitPartKinds.end(), before);
}

}  // namespace game
