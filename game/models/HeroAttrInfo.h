#pragma once
// The attribute lines of a hero, made by HeroInfo::GetAttrList in the order armor, accuracy,
// reward. All three are better when higher.
#include <string>

namespace game {

class HeroInfo;

class HeroAttrInfo {
public:
    explicit HeroAttrInfo(const HeroInfo& hero) : m_Hero(hero) {}
    virtual ~HeroAttrInfo() = default;
    HeroAttrInfo(const HeroAttrInfo&) = delete;
    HeroAttrInfo& operator=(const HeroAttrInfo&) = delete;

    virtual float GetValue() const { return 0.0f; }
    virtual bool IsHigherBetter() const { return true; }
    // The value rounded to 2 decimals, as the gun lines show theirs: the accuracy is a difference
    // of floats (1 - 0.92 is 0.07999998), and the box shows it as 0.08.
    virtual std::string GetValueText() const;
    virtual std::string GetAttrName() const { return {}; }

protected:
    const HeroInfo& m_Hero;
};

class HeroArmorAttr final : public HeroAttrInfo {
public:
    using HeroAttrInfo::HeroAttrInfo;
    float GetValue() const override;
    std::string GetAttrName() const override;
};

// How steady the aim is: the row keeps the spread, so less spread shows as more accuracy.
class HeroAccuracyAttr final : public HeroAttrInfo {
public:
    using HeroAttrInfo::HeroAttrInfo;
    float GetValue() const override;
    std::string GetAttrName() const override;
};

class HeroRewardAttr final : public HeroAttrInfo {
public:
    using HeroAttrInfo::HeroAttrInfo;
    float GetValue() const override;
    // The reward bonus as a percentage.
    std::string GetValueText() const override;
    std::string GetAttrName() const override;
};

}  // namespace game
