#pragma once
// One gun's loadout: its part slots, the component equipped in each (stored in the progress) and
// the one previewed in each (kept in memory only), and how the gun stands for the player.
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "game/data/progress/OwnershipState.h"
#include "game/data/progress/UnlockInfo.h"
#include "game/models/GunAttrType.h"
#include "game/models/GunPartKind.h"
#include "game/models/GunPartInfo.h"

namespace game {

class ComponentInfo;
class DataInstrumen;

class RefitGunInfo {
public:
    // Slot kind -> component id, in the order of the gun's slots; -1: none.
    using PartMap = std::vector<std::pair<GunPartKind, int>>;

    // A slot with nothing stored gets its first candidate (when that has an id above 0), and the
    // choice is written to the progress store.
    RefitGunInfo(int gunId, const DataInstrumen& catalogue);
    RefitGunInfo(const RefitGunInfo&) = delete;
    RefitGunInfo& operator=(const RefitGunInfo&) = delete;

    int GunId() const { return m_GunId; }
    // The slots in slot order: those with something to unlock first, then the more unlocked ones,
    // then the smaller sort key.
    const std::vector<GunPartKind>& PartKinds() const { return m_PartKinds; }
    // The same without the slots whose candidates are all fixed.
    const std::vector<GunPartKind>& RefitPartKinds() const { return m_RefitPartKinds; }
    const PartMap& EquippedComponents() const { return m_EquippedComponents; }
    const PartMap& PreviewComponents() const { return m_PreviewComponents; }
    const std::vector<int>& FixedComponentIds() const { return m_FixedComponentIds; }
    const UnlockInfo* GetUnlockInfo() const { return m_UnlockInfo ? &*m_UnlockInfo : nullptr; }

    OwnershipState GetGunState() const;
    bool IsGunUnlocked() const;

    GunPartInfo* GetPartInfo(GunPartKind kind) const;
    // None for a kind the gun has no slot for.
    const std::vector<int>* GetPartComponentIds(GunPartKind kind) const;
    std::vector<int> GetAllPartComponentIds() const;
    std::vector<GunPartInfo*> GetAllPartInfos() const;

    // -1 for a kind the gun has no slot for.
    int GetEquippedComponentId(GunPartKind kind) const;
    int GetPreviewComponentId(GunPartKind kind) const;
    // Stored at once; a kind without a slot is an error and changes nothing.
    void SetEquippedComponent(GunPartKind kind, int componentId);
    // Never stored.
    void SetPreviewComponent(GunPartKind kind, int componentId);
    void ResetPreview() { m_PreviewComponents = m_EquippedComponents; }

    // The components of the equipped (previewed) ids. An id naming no component of the catalogue
    // (-1 for a slot without a default, or one gone from the table) is left out, with one warning
    // per gun, slot and id.
    std::vector<const ComponentInfo*> GetEquippedComponents() const;
    std::vector<const ComponentInfo*> GetPreviewComponents() const;
    // The equipped ids that name components: what a build of the equipped gun is made of.
    std::vector<int> GetEquippedComponentIds() const;
    float GetEquippedComAttrSum(GunAttrType type) const;
    float GetPreviewComAttrSum(GunAttrType type) const;

    // The candidate with the largest (smallest) value of the type: the first candidate unless a
    // later one is strictly larger (smaller). None for a slot without candidates or whose first
    // candidate has no such line.
    const ComponentInfo* GetBestPartComponent(GunPartKind kind, GunAttrType type) const;
    const ComponentInfo* GetWorstPartComponent(GunPartKind kind, GunAttrType type) const;
    float GetBestPartsAttrSum(GunAttrType type) const;
    float GetWorstPartsAttrSum(GunAttrType type) const;

    // Recounts every slot, then sorts the slot lists again.
    void RefreshPartRedDots();

private:
    static int Find(const PartMap& map, GunPartKind kind);
    static int* FindSlot(PartMap& map, GunPartKind kind);
    std::vector<const ComponentInfo*> ComponentsOf(const PartMap& map) const;
    const ComponentInfo* ExtremeComponent(GunPartKind kind, GunAttrType type, bool largest) const;
    void SortPartKinds();

    int m_GunId;
    const DataInstrumen& m_Catalogue;
    std::vector<GunPartKind> m_PartKinds;
    // In the order the catalogue lists the gun's slot kinds.
    std::vector<std::pair<GunPartKind, std::unique_ptr<GunPartInfo>>> m_PartInfos;
    PartMap m_EquippedComponents;
    PartMap m_PreviewComponents;
    std::vector<int> m_FixedComponentIds;
    std::vector<GunPartKind> m_RefitPartKinds;
    std::optional<UnlockInfo> m_UnlockInfo;
    // (slot, id) pairs already reported as naming no component.
    mutable std::set<std::pair<int, int>> m_ReportedMissing;
};

}  // namespace game
