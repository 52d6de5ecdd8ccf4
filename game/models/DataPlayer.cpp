#include "game/models/DataPlayer.h"

#include "game/data/tables/DRGun.h"
#include "game/data/tables/DRHero.h"
#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/models/DataGM.h"
#include "game/models/DataManagers.h"
#include "platform/framework/data/DataTableComponent.h"

namespace game {

void DataPlayer::OnLoad()
{
    m_GunInfos.clear();
    m_HeroIds.clear();
    fw::DataTableComponent* tables = GameManager::DataTable();
    const auto* guns = tables != nullptr ? tables->GetDataTable<DRGun>() : nullptr;
    if (guns == nullptr) {
        GameLog::LogError("DataPlayer: the gun table is not loaded");
    } else {
        for (const DRGun* row : guns->GetAllDataRows()) m_GunInfos.try_emplace(row->Id(), *row);
    }
    const auto* heroes = tables != nullptr ? tables->GetDataTable<DRHero>() : nullptr;
    if (heroes == nullptr) {
        GameLog::LogError("DataPlayer: the hero table is not loaded");
    } else {
        for (const DRHero* row : heroes->GetAllDataRows()) m_HeroIds.insert(row->Id());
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
        m_CurSniperSensitivity.reset();
        return;
    }
    const DataGM* gm = GetDataManager<DataGM>();
    m_CurSniperSensitivity.emplace(*gun, store->GetSniperSensitivity(), gm != nullptr ? gm->GunSensitivity() : -1.0f);
}

const GunInfo* DataPlayer::GetGunInfo(int gunId) const
{
    const auto it = m_GunInfos.find(gunId);
    return it != m_GunInfos.end() ? &it->second : nullptr;
}

const GunInfo* DataPlayer::CurUseGun() const
{
    PlayerDataCenter* store = GetPlayerData();
    if (!m_HeroTableLoaded || store == nullptr) {
        GameLog::LogError("DataPlayer: no current gun before the tables and the progress have loaded");
        return nullptr;
    }
    return GetGunInfo(store->GetEquippedGun());
}

}  // namespace game
