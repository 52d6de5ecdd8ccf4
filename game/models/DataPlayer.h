#pragma once
// The player's aim state and the views of the gun and hero rows it is built from. So far the row
// views, the hero check the unlock rules need and the equipped gun's aim sensitivity.
#include <map>
#include <optional>
#include <set>

#include "game/core/GameDataBase.h"
#include "game/data/progress/GunInfo.h"
#include "game/data/progress/SniperSensitivity.h"

namespace game {

class DataPlayer : public GameDataBase {
public:
    // True when the hero table had a row of that id.
    bool CheckIsHasHeroConfig(int heroId) const { return m_HeroIds.contains(heroId); }
    // The view of a gun row; none for an id the gun table does not have.
    const GunInfo* GetGunInfo(int gunId) const;
    // The view of the equipped gun's row; none, with an error, before the tables have loaded.
    const GunInfo* CurUseGun() const;

    // The equipped gun's sensitivity pair as last built; none when that gun has no row.
    const SniperSensitivity* CurSniperSensitivity() const
    {
        return m_CurSniperSensitivity ? &*m_CurSniperSensitivity : nullptr;
    }
    // Rebuilds it for the gun equipped now, with the debug override when that is above 0. Runs at
    // the end of the load and when the override changes.
    void SetSniperSensitivity();

protected:
    void OnLoad() override;

private:
    std::map<int, GunInfo> m_GunInfos;
    std::set<int> m_HeroIds;
    bool m_HeroTableLoaded = false;
    std::optional<SniperSensitivity> m_CurSniperSensitivity;
};

}  // namespace game
