#pragma once
// The catalogue of guns and gun components: one GunData per gun row and one ComponentInfo per
// component row, the components of every gun by part slot, the catalogue-wide attribute bounds
// and the gun the refit form works on. Built once per load.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/core/GameDataBase.h"
#include "game/models/GunBuildInfo.h"
#include "game/models/GunPartKind.h"

namespace game {

class ComponentInfo;
class DataPlayer;
class GunData;
class GunPartInfo;
class RefitGunInfo;

class DataInstrumen : public GameDataBase {
public:
    DataInstrumen();
    ~DataInstrumen() override;

    // None, with an error naming the id, for an id the catalogue does not have.
    GunData* GetGunData(int gunId) const;
    ComponentInfo* GetComponentInfo(int componentId) const;
    // The same without the error, for callers that check.
    ComponentInfo* FindComponentInfo(int componentId) const;
    bool CheckIsHasGunConfig(int gunId) const { return m_GunIndex.contains(gunId); }
    bool CheckIsHasComConfig(int componentId) const { return m_ComponentIndex.contains(componentId); }

    // Some gun, in id order, has reached its activation level but is still locked; false before
    // the gun-show level.
    static bool FindActivatableGun();

    // In table order.
    std::vector<GunData*> GetAllGunData() const;
    std::vector<ComponentInfo*> GetAllComInfo() const;
    // The guns the player has unlocked.
    std::vector<int> GetUnlockGunList() const;
    // Every gun's slots, gun after gun.
    std::vector<GunPartInfo*> GetAllGunPartInfo() const;
    // The gun's slot kinds in the order the component rows first name them; empty for a gun
    // without component rows.
    std::vector<GunPartKind> GetGunPart(int gunId) const;
    // The slot's candidates, smallest Rank first (equal ranks in table order). The list lives as
    // long as the catalogue's load; an empty one for a gun or slot without candidates.
    const std::vector<int>& GetGunComponentList(int gunId, GunPartKind kind) const;
    // Unlocked components whose unlock rule's cost type is not the one given.
    std::vector<ComponentInfo*> GetUnlockComList(int excludedCostType) const;
    // The unlocked components that were not free, by the first gun each fits, for analytics:
    // "gun 101: 3,7,;gun 102: 9,;". Components that fit no gun are left out.
    std::string PrintUnlockComList() const;

    // The player's current gun; before there is one, the table's first gun (0 without guns).
    int EquippedGunId() const;
    GunData* GetEquippedGunData() const;
    // The equipped gun with the components equipped on it.
    GunBuildInfo EquippedGunComInfo() const;

    // The loadout the refit form works on; none until SetRefitGun.
    RefitGunInfo* GetRefitGunInfo() const { return m_RefitGunInfo; }
    void SetRefitGunInfo(RefitGunInfo* refit) { m_RefitGunInfo = refit; }
    void SetRefitGun(int gunId);

    // One value per calculator position of the first gun, over every gun; empty without guns.
    std::vector<float> GetSameTypeArmsAttrMaxValue() const;
    std::vector<float> GetSameTypeArmsAttrMinValue() const;
    // One value per line of the component, over every component with a line of that type.
    std::vector<float> GetSameTypeComAttrMaxValue(const ComponentInfo& component) const;
    std::vector<float> GetSameTypeComAttrMinValue(const ComponentInfo& component) const;

protected:
    // Needs DataPlayer and DataUnlock loaded before it.
    void OnLoad() override;

private:
    struct Slot {
        GunPartKind kind;
        std::vector<int> ids;
    };

    void InitComponentInfo();
    void InitGunData();
    std::vector<float> SameTypeArmsBounds(bool maximum) const;
    std::vector<float> SameTypeComBounds(const ComponentInfo& component, bool maximum) const;

    DataPlayer* m_DataPlayer = nullptr;
    std::vector<std::unique_ptr<ComponentInfo>> m_ComponentInfos;  // table order
    std::map<int, ComponentInfo*> m_ComponentIndex;
    // Gun id -> its slots in first-seen order; a deque so the lists keep their place as slots are added.
    std::map<int, std::deque<Slot>> m_GunComponentListDic;
    std::vector<std::unique_ptr<GunData>> m_GunDatas;  // table order
    std::map<int, GunData*> m_GunIndex;
    RefitGunInfo* m_RefitGunInfo = nullptr;
};

}  // namespace game
