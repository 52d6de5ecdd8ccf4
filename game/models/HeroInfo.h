#pragma once
// One hero (shooter skin) of the hero table. DataPlayer makes and keeps these.
#include <memory>
#include <string>
#include <vector>

#include "game/data/tables/DRHero.h"
#include "game/models/HeroAttrInfo.h"

namespace game {

class HeroInfo {
public:
    explicit HeroInfo(const DRHero& row) : m_Row(row) {}

    const DRHero& Row() const { return m_Row; }
    int GetHeroId() const { return m_Row.Id(); }
    // The entity id of the hero's model.
    int GetEntityId() const { return m_Row.EnityId(); }
    // The localized text of the TextId member the row names; empty when no member has that name.
    std::string GetHeroName() const;
    // New lines bound to this hero: armor, accuracy, reward.
    std::vector<std::unique_ptr<HeroAttrInfo>> GetAttrList() const;
    // Their values, same order.
    std::vector<float> GetAttrValues() const;

private:
    const DRHero& m_Row;
};

}  // namespace game
