#pragma once
// The player's aim state and the views of the gun and hero rows it is built from. So far the row
// views and the hero check the unlock rules need.
#include <map>
#include <set>

#include "game/data/progress/GameDataBase.h"
#include "game/data/progress/GunInfo.h"

namespace game {

class DataPlayer : public GameDataBase {
public:
    // True when the hero table had a row of that id.
    bool CheckIsHasHeroConfig(int heroId) const { return m_HeroIds.contains(heroId); }
    // The view of a gun row; none for an id the gun table does not have.
    const GunInfo* GetGunInfo(int gunId) const;

protected:
    void OnLoad() override;

private:
    std::map<int, GunInfo> m_GunInfos;
    std::set<int> m_HeroIds;
};

}  // namespace game
