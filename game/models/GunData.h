#pragma once
// One gun of the catalogue: its rows, its loadout and its attribute calculators, with the best
// and worst value each attribute can reach with the gun's parts.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/data/progress/GunInfo.h"
#include "game/data/tables/DRGun.h"
#include "game/data/tables/DRGunShop.h"
#include "game/models/GunAttrInfo.h"
#include "game/models/GunAttrType.h"
#include "game/models/RefitGunInfo.h"

namespace game {

class DataInstrumen;

class GunData {
public:
    virtual ~GunData() = default;
    GunData(const GunData&) = delete;
    GunData& operator=(const GunData&) = delete;

    int GetGunId() const { return m_GunInfo.GetId(); }
    const DRGun& GetDRGun() const { return m_GunInfo.GetDRGun(); }
    const GunInfo& GetGunInfo() const { return m_GunInfo; }
    const std::string& GetGunName() const { return GetDRGun().GunName(); }
    // The first gun-shop row of this gun; none when the shop has none.
    const DRGunShop* GunShopRow() const { return m_GunShopRow; }
    RefitGunInfo& GetRefitGunInfo() { return *m_RefitGunInfo; }
    const RefitGunInfo& GetRefitGunInfo() const { return *m_RefitGunInfo; }

    // None for a type without a calculator.
    const GunAttrInfo* GetAttrInfo(GunAttrType type) const;
    std::vector<const GunAttrInfo*> GetAttrInfoList() const;
    // Base plus the previewed parts; 0 for a type without a calculator.
    float GetAttrValue(GunAttrType type) const;
    // Every list below follows the calculators' order.
    std::vector<float> GetPreviewAttrValues() const;
    std::vector<float> GetEquippedAttrValues() const;
    std::vector<float> GetAttrMaxValues() const;
    std::vector<float> GetAttrMinValues() const;

protected:
    // Builds the loadout and the calculators; a kind adds its calculators through InitAttrs.
    GunData(const DRGun& row, const DataInstrumen& catalogue);
    // Runs the virtual InitAttrs and then the bounds; kinds call it at the end of their constructor,
    // where their own InitAttrs is the one that runs.
    void Init();
    virtual void InitAttrs() { m_AttrInfos.clear(); }
    void InitAttrBounds();

    // In insertion order.
    std::vector<std::pair<GunAttrType, std::unique_ptr<GunAttrInfo>>> m_AttrInfos;

private:
    GunInfo m_GunInfo;
    const DRGunShop* m_GunShopRow = nullptr;
    std::unique_ptr<RefitGunInfo> m_RefitGunInfo;
    std::vector<std::pair<GunAttrType, float>> m_AttrMaxValues;
    std::vector<std::pair<GunAttrType, float>> m_AttrMinValues;
};

// The one kind of gun: the five calculators Recoil, SniperLens, ReloadTime, Mass, Range.
class GunDataWithAttrs final : public GunData {
public:
    GunDataWithAttrs(const DRGun& row, const DataInstrumen& catalogue);

protected:
    void InitAttrs() override;
};

}  // namespace game
