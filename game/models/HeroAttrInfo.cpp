/*
 * Computes the hero attribute lines from the hero's table row at each call, with nothing cached.
 * Values are rounded for display by the base class, except the reward, which is shown as a
 * percentage.
 */
#include "game/models/HeroAttrInfo.h"

#include "game/models/AttrText.h"
#include "game/models/HeroInfo.h"

namespace game {

std::string HeroAttrInfo::GetValueText() const { return AttrText::Rounded(GetValue()); }

float HeroArmorAttr::GetValue() const { return static_cast<float>(m_Hero.Row().ArmorValue()); }
std::string HeroArmorAttr::GetAttrName() const { return AttrText::Name(TextId::Armor); }

// Turns spread into accuracy: a row value of 0.25 gives 0.75, and a smaller spread gives a higher
// result.
float HeroAccuracyAttr::GetValue() const { return 1.0f - m_Hero.Row().AccuracyValue(); }
std::string HeroAccuracyAttr::GetAttrName() const { return AttrText::Name(TextId::Accuracy); }

float HeroRewardAttr::GetValue() const { return m_Hero.Row().RewardValue(); }
std::string HeroRewardAttr::GetValueText() const { return AttrText::Percent(GetValue()); }
std::string HeroRewardAttr::GetAttrName() const { return AttrText::Name(TextId::Reward); }

}  // namespace game
