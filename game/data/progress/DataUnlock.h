#pragma once
// How each hero, gun and gun component is obtained (free, by a rewarded video or for coins) and
// from which level, and the boxes that open when certain levels are passed. It keeps only rules:
// whether an item is unlocked is a flag of the progress store, which it reads and sets.
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "game/core/GameDataBase.h"
#include "game/data/progress/UnlockInfo.h"
#include "game/data/tables/DRComponent.h"
#include "game/data/tables/DRGunShop.h"
#include "game/data/tables/DRHero.h"
#include "game/data/tables/DRLevelUnlockBox.h"

namespace game {

class PlayerDataCenter;

class DataUnlock : public GameDataBase {
public:
    // Rebuilds every rule from the rows, in table order: box rows first (each the rule of its item
    // and the box of its level, a later row replacing an earlier one), then the gun-shop, hero and
    // component rows for items without a box rule. Every free item is marked unlocked.
    void BuildRules(const std::vector<const DRLevelUnlockBox*>& boxes, const std::vector<const DRGunShop*>& guns,
                    const std::vector<const DRHero*>& heroes, const std::vector<const DRComponent*>& components);

    // The item's rule; none when it has none.
    const UnlockInfo* GetUnlockInfo(UnlockType kind, int id) const;
    const UnlockInfo* GetGunUnlockInfo(int id) const { return GetUnlockInfo(UnlockType::Gun, id); }
    const UnlockInfo* GetHeroUnlockInfo(int id) const { return GetUnlockInfo(UnlockType::Hero, id); }
    const UnlockInfo* GetComponentUnlockInfo(int id) const { return GetUnlockInfo(UnlockType::Component, id); }

    // True without a rule, for a rule not bound to a level, or once the current level reaches it.
    bool IsReachActivateLevel(UnlockType kind, int id) const;
    bool IsGunReachActivateLevel(int id) const { return IsReachActivateLevel(UnlockType::Gun, id); }
    bool IsHeroReachActivateLevel(int id) const { return IsReachActivateLevel(UnlockType::Hero, id); }
    bool IsComponentReachActivateLevel(int id) const { return IsReachActivateLevel(UnlockType::Component, id); }

    // True without a rule; a free item is stored as unlocked first; else the stored flag.
    bool IsGunUnlocked(int id);
    bool IsHeroUnlocked(int id);
    bool IsComponentUnlocked(int id);
    // There is no way back: an unlocked item stays unlocked.
    void SetGunUnlock(int id);
    void SetHeroUnlock(int id);
    void SetComponentUnlock(int id);

    bool IsUnlockBox(int level) const;
    // The box of that level; for a level without one, the first box in table order; none when
    // there are no boxes at all.
    const UnlockInfo* GetLevelUnlockBox(int level) const;
    // The greatest box level not above the level; 1 when there is none.
    int GetLastUnlockLevel(int level) const;
    // The smallest box level above the level; 0 when there is none.
    int GetNextUnlockLevel(int level) const;
    bool HasNextUnlockBox(int level) const { return GetNextUnlockLevel(level) > 0; }
    // How far the level has come from the last box toward the next one, 0 to 1; 0 with no box
    // above it.
    double GetUnlockProg(int level) const;

    // Logs every box whose item the catalogue does not know (Part rules are not checked); changes
    // nothing. The catalogue answers with its own checks at the end of its load.
    using CatalogueCheck = std::function<bool(int id)>;
    void CheckConfigLegal(const CatalogueCheck& hasHero, const CatalogueCheck& hasGun,
                          const CatalogueCheck& hasComponent) const;

protected:
    void OnLoad() override;

private:
    bool IsUnlocked(UnlockType kind, int id);
    void SetUnlock(UnlockType kind, int id);
    // The item rule unless the item already has one (from a box); then a free item is unlocked.
    void AddItemRule(UnlockType kind, int id, int costType, int cost);
    static PlayerDataCenter* Store();
    std::vector<int> SortedBoxLevels() const;

    std::map<UnlockType, std::map<int, UnlockInfo>> m_UnlockInfoDic;
    // In box-table order; a later row for the same level replaces the rule and keeps the place.
    std::vector<std::pair<int, UnlockInfo>> m_PassLevelUnlockDic;
};

}  // namespace game
