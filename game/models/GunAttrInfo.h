#pragma once
// The attribute calculators of a gun: its base value from the gun row plus what the previewed
// components add. The five kinds below are the only ones; GunDataWithAttrs makes them.
#include <string>
#include <vector>

#include "game/data/tables/TextId.h"
#include "game/models/GunAttrType.h"

namespace game {

class ComponentInfo;
class GunData;

class GunAttrInfo {
public:
    explicit GunAttrInfo(const GunData& gun) : m_Gun(gun) {}
    virtual ~GunAttrInfo() = default;
    GunAttrInfo(const GunAttrInfo&) = delete;
    GunAttrInfo& operator=(const GunAttrInfo&) = delete;

    virtual float GetBaseValue() const { return 0.0f; }
    // What the previewed components add; refreshes the kept list of them.
    virtual float GetPartsValue() const;
    virtual bool IsHigherBetter() const { return true; }
    // The value rounded to 2 decimals (halves to even) in the float's default text.
    virtual std::string GetValueText() const;
    virtual GunAttrType GetAttrType() const { return GunAttrType::ShootSpeed; }
    virtual std::string GetAttrName() const { return {}; }

    float GetValue() const { return GetBaseValue() + GetPartsValue(); }
    const GunData& Gun() const { return m_Gun; }

protected:
    const GunData& m_Gun;
    mutable std::vector<const ComponentInfo*> m_PreviewComponents;
};

class GunRecoilAttr final : public GunAttrInfo {
public:
    using GunAttrInfo::GunAttrInfo;
    float GetBaseValue() const override;
    GunAttrType GetAttrType() const override { return GunAttrType::Recoil; }
    std::string GetAttrName() const override;
};

class GunLensAttr final : public GunAttrInfo {
public:
    using GunAttrInfo::GunAttrInfo;
    float GetBaseValue() const override;
    // The unrounded magnification.
    std::string GetValueText() const override;
    GunAttrType GetAttrType() const override { return GunAttrType::SniperLens; }
    std::string GetAttrName() const override;
};

class GunReloadTimeAttr final : public GunAttrInfo {
public:
    using GunAttrInfo::GunAttrInfo;
    float GetBaseValue() const override;
    bool IsHigherBetter() const override { return false; }
    GunAttrType GetAttrType() const override { return GunAttrType::ReloadTime; }
    std::string GetAttrName() const override;
};

class GunMassAttr final : public GunAttrInfo {
public:
    using GunAttrInfo::GunAttrInfo;
    float GetBaseValue() const override;
    bool IsHigherBetter() const override { return false; }
    GunAttrType GetAttrType() const override { return GunAttrType::Mass; }
    std::string GetAttrName() const override;
};

class GunRangeAttr final : public GunAttrInfo {
public:
    using GunAttrInfo::GunAttrInfo;
    float GetBaseValue() const override;
    GunAttrType GetAttrType() const override { return GunAttrType::Range; }
    std::string GetAttrName() const override;
};

}  // namespace game
