/*
 * Copies the gun and hero rows into maps at load, then builds the aim sensitivity, which needs the
 * gun map and the progress store. Look-ups hand out pointers into those maps, good until the next
 * OnLoad clears them. The equipped ids are read from the store on each call, so a change of gun
 * shows at once in CurUseGun, while the sensitivity pair stays as built until SetSniperSensitivity
 * runs again. SetAimCast replaces the ray, the hits and the aim point together, so readers get
 * them from one cast.
 */
#include "game/models/DataPlayer.h"

#include <utility>

#include "game/data/tables/DRGun.h"
#include "game/data/tables/DRHero.h"
#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/models/DataGM.h"
#include "game/data/progress/DataManagers.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RenderWorld.h"
#include "platform/framework/data/DataTableComponent.h"

namespace game {

DataPlayer::DataPlayer()
{
    // The screen's centre in whole pixels.
    eng::Engine* engine = eng::Engine::Current();
    const eng::Vec2 screen =
        engine != nullptr ? engine->Render().ScreenSize()
                          : eng::Vec2(eng::RenderWorld::kDefaultScreenWidth, eng::RenderWorld::kDefaultScreenHeight);
    const int width = static_cast<int>(screen.x);
    const int height = static_cast<int>(screen.y);
    // The halves are integer divisions, so an odd size rounds down: 1125 by 2437 gives (562,
    // 1218).
    m_CursorScreenpoint = eng::Vec3(static_cast<float>(width / 2), static_cast<float>(height / 2), 0.0f);
    // One empty hit from the start, so the front of the array can be read before the first cast;
    // SetAimCast keeps it that way.
    m_RaycastHitArray.emplace_back();
}

void DataPlayer::OnLoad()
{
    m_DicGunData.clear();
    m_DicHeroData.clear();
    m_HeroOrder.clear();
    m_HeroTableLoaded = false;
    fw::DataTableComponent* tables = GameManager::DataTable();
    const auto* guns = tables->GetDataTable<DRGun>();
    if (guns == nullptr) {
        GameLog::LogError("DataPlayer: the gun table is not loaded");
    } else {
        for (const DRGun* row : guns->GetAllDataRows()) m_DicGunData.try_emplace(row->Id(), *row);
    }
    const auto* heroes = tables->GetDataTable<DRHero>();
    if (heroes == nullptr) {
        GameLog::LogError("DataPlayer: the hero table is not loaded");
    } else {
        for (const DRHero* row : heroes->GetAllDataRows()) {
            // The first row of an id wins, and only that one enters the order. The stored pointers
            // stay good because map nodes do not move when others are inserted.
            const auto [it, added] = m_DicHeroData.try_emplace(row->Id(), *row);
            if (added) m_HeroOrder.push_back(&it->second);
        }
        m_HeroTableLoaded = true;
    }
    m_HeroTableLoaded = heroes != nullptr;
    SetSniperSensitivity();
}

void DataPlayer::SetSniperSensitivity()
{
    PlayerDataCenter* store = GetPlayerData();
    if (store == nullptr) {
        GameLog::LogError("DataPlayer: no progress store to build the aim sensitivity from");
        return;
    }
    const int gunId = store->GetEquippedGun();
    const GunInfo* gun = GetGunInfo(gunId);
    if (gun == nullptr) {
        GameLog::LogWarning("DataPlayer: the equipped gun {} has no gun row", gunId);
        // Drops the pair of the gun equipped before. Without a progress store, above, the old pair
        // is kept instead.
        m_CurSniperSensitivity.reset();
        return;
    }
    const DataGM* gm = GetDataManager<DataGM>();
    // Without the debug model -1 is passed, which is not above 0 and so overrides nothing.
    m_CurSniperSensitivity.emplace(*gun, store->GetSniperSensitivity(), gm != nullptr ? gm->GunSensitivity() : -1.0f);
}

void DataPlayer::SetCurGunSentivity(float value)
{
    // Without a pair the value still reaches the store, and the next SetSniperSensitivity builds
    // from it.
    if (m_CurSniperSensitivity) m_CurSniperSensitivity->SetPlayerSensitivity(value);
    if (PlayerDataCenter* store = GetPlayerData()) store->SetSniperSensitivity(value);
}

const HeroInfo* DataPlayer::GetHeroInfo(int heroId) const
{
    if (!m_HeroTableLoaded) {
        GameLog::LogError("DataPlayer: hero {} asked for before the hero table loaded", heroId);
        return nullptr;
    }
    const auto it = m_DicHeroData.find(heroId);
    return it != m_DicHeroData.end() ? &it->second : nullptr;
}

const GunInfo* DataPlayer::GetGunInfo(int gunId) const
{
    const auto it = m_DicGunData.find(gunId);
    return it != m_DicGunData.end() ? &it->second : nullptr;
}

const HeroInfo* DataPlayer::CurUseHero() const
{
    PlayerDataCenter* store = GetPlayerData();
    return GetHeroInfo(store != nullptr ? store->GetEquippedHero() : 1);
}

const GunInfo* DataPlayer::CurUseGun() const
{
    PlayerDataCenter* store = GetPlayerData();
    // OnLoad reads the gun rows before it sets this flag, so the flag also tells that the gun map
    // has been dealt with.
    if (!m_HeroTableLoaded || store == nullptr) {
        GameLog::LogError("DataPlayer: no current gun before the tables and the progress have loaded");
        return nullptr;
    }
    return GetGunInfo(store->GetEquippedGun());
}

float DataPlayer::ShootIntervalTime() const
{
    const GunInfo* gun = CurUseGun();
    return gun != nullptr ? gun->GetShootIntervalTime() : 0.0f;
}

int DataPlayer::CurGunFireSound() const
{
    const GunInfo* gun = CurUseGun();
    return gun != nullptr ? gun->GetSound() : 0;
}

void DataPlayer::SetAimCast(const eng::Ray& ray, std::vector<eng::RaycastHit> hits)
{
    m_Ray = ray;
    m_RaycastHitArray = std::move(hits);
    // The member is tested because the parameter has been moved from.
    if (m_RaycastHitArray.empty()) {
        m_RaycastHitArray.emplace_back();
        m_RaycastHit = eng::RaycastHit{};
        RayPoint = ray.GetPoint(EMPTY_AIM_DISTANCE);
        return;
    }
    // Nothing is sorted here: hits passed in another order than nearest first would put the aim
    // point on a farther collider.
    m_RaycastHit = m_RaycastHitArray.front();
    RayPoint = m_RaycastHit.Point;
}

}  // namespace game
