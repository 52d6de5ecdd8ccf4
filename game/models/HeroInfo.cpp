/*
 * Resolves a hero's display name and builds its attribute lines from the table row. The values are
 * read through the same lines that are shown, so the two keep one order.
 */
#include "game/models/HeroInfo.h"

#include "game/data/tables/TextId.h"
#include "game/core/GameLog.h"
#include "game/models/AttrText.h"

namespace game {

std::string HeroInfo::GetHeroName() const
{
    // The row holds the text id as a name, so it is matched against the enumeration's members
    // first.
    const auto member = MemberOfName(TextIdMembers(), m_Row.EnumName());
    if (!member) {
        GameLog::LogWarning("hero {} names text '{}', which is no text id", m_Row.Id(), m_Row.EnumName());
        return {};
    }
    return AttrText::Name(*member);
}

std::vector<std::unique_ptr<HeroAttrInfo>> HeroInfo::GetAttrList() const
{
    std::vector<std::unique_ptr<HeroAttrInfo>> lines;
    // Each line keeps a reference to this hero, so the hero must outlive the returned list.
    lines.push_back(std::make_unique<HeroArmorAttr>(*this));
    lines.push_back(std::make_unique<HeroAccuracyAttr>(*this));
    lines.push_back(std::make_unique<HeroRewardAttr>(*this));
    return lines;
}

std::vector<float> HeroInfo::GetAttrValues() const
{
    std::vector<float> values;
    // The temporary lines live until the loop ends; only plain floats leave it.
    for (const auto& line : GetAttrList()) values.push_back(line->GetValue());
    return values;
}

}  // namespace game
