/*
 * Puts one number of a component behind a common interface: its kind, name, value, text and which
 * direction counts as better. ComponentInfo builds the lines with a reference to itself and owns
 * them, and each line keeps that reference rather than a copy of the row. A line therefore must
 * not outlive its component.
 */
#pragma once
// The attribute lines of a gun component: one value of its row per line. Every component has all
// five kinds below, in the order ComponentInfo adds them.
#include <string>

#include "game/models/GunAttrType.h"

namespace game {

// A forward declaration is enough for the reference kept here, and it avoids an include cycle,
// since ComponentInfo.h includes this header.
class ComponentInfo;

class ComponentAttrInfo {
public:
    explicit ComponentAttrInfo(const ComponentInfo& component) : m_Component(component) {}
    // ComponentInfo destroys the lines through base pointers, so the destructor has to be virtual.
    virtual ~ComponentAttrInfo() = default;
    ComponentAttrInfo(const ComponentAttrInfo&) = delete;
    ComponentAttrInfo& operator=(const ComponentAttrInfo&) = delete;

    // The value in the float's default text.
    virtual std::string GetValueText() const;
    virtual std::string GetAttrName() const { return {}; }
    // ShootSpeed is only the base default. Each subclass returns its own kind, which must match
    // the key ComponentInfo stores beside the line.
    virtual GunAttrType GetAttrType() const { return GunAttrType::ShootSpeed; }
    virtual float GetValue() const { return 0.0f; }
    virtual bool IsHigherBetter() const { return true; }

protected:
    const ComponentInfo& m_Component;
};

class ComponentRecoilAttr final : public ComponentAttrInfo {
public:
    using ComponentAttrInfo::ComponentAttrInfo;
    std::string GetAttrName() const override;
    GunAttrType GetAttrType() const override { return GunAttrType::Recoil; }
    float GetValue() const override;
};

class ComponentReloadTimeAttr final : public ComponentAttrInfo {
public:
    using ComponentAttrInfo::ComponentAttrInfo;
    std::string GetAttrName() const override;
    GunAttrType GetAttrType() const override { return GunAttrType::ReloadTime; }
    float GetValue() const override;
    // A shorter reload is an improvement, so a lower value counts as better.
    bool IsHigherBetter() const override { return false; }
};

class ComponentLensAttr final : public ComponentAttrInfo {
public:
    using ComponentAttrInfo::ComponentAttrInfo;
    std::string GetAttrName() const override;
    GunAttrType GetAttrType() const override { return GunAttrType::SniperLens; }
    float GetValue() const override;
};

class ComponentMassAttr final : public ComponentAttrInfo {
public:
    using ComponentAttrInfo::ComponentAttrInfo;
    std::string GetAttrName() const override;
    GunAttrType GetAttrType() const override { return GunAttrType::Mass; }
    float GetValue() const override;
    bool IsHigherBetter() const override { return false; }
};

class ComponentRangeAttr final : public ComponentAttrInfo {
public:
    using ComponentAttrInfo::ComponentAttrInfo;
    std::string GetAttrName() const override;
    GunAttrType GetAttrType() const override { return GunAttrType::Range; }
    float GetValue() const override;
};

}  // namespace game
