#include "game/level/GunModelComponent.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "game/data/progress/DataUnlock.h"
#include "game/data/tables/DRGun.h"
#include "game/core/GameManager.h"
#include "game/frame/procedures/ProcedureMenu.h"
#include "game/models/DataInstrumen.h"
#include "game/models/DataManagers.h"
#include "game/models/DataPlayer.h"
#include "game/services/RemoteSwitches.h"
#include "platform/framework/data/DataTableComponent.h"

namespace game {

void GunModelComponent::InitCaches()
{
    m_MenuFlags.clear();
    m_DataPlayer = GetDataManager<DataPlayer>();
    m_DataGamePrefs = GetDataManager<DataGamePrefs>();
    m_DataUnlock = GetDataManager<DataUnlock>();
    m_DataInstrumen = GetDataManager<DataInstrumen>();
    m_IsMenuGunReady = false;
}

bool GunModelComponent::FindActivatableGun()
{
    if (!RemoteSwitches::Instance().IsGunShowLevelReached()) return false;
    DataUnlock* unlocks = m_DataUnlock != nullptr ? m_DataUnlock : GetDataManager<DataUnlock>();
    const fw::DataTableComponent* tables = GameManager::DataTable();
    const auto* guns = tables != nullptr ? tables->GetDataTable<DRGun>() : nullptr;
    if (unlocks == nullptr || guns == nullptr) return false;
    std::vector<int> ids;
    for (const DRGun* row : guns->GetAllDataRows()) ids.push_back(row->Id());
    std::sort(ids.begin(), ids.end());
    return std::any_of(ids.begin(), ids.end(), [unlocks](int id) {
        return unlocks->IsGunReachActivateLevel(id) && !unlocks->IsGunUnlocked(id);
    });
}

void GunModelComponent::PrepareMenuGuns(ProcedureMenu& menu)
{
    m_MenuProcedure = &menu;
    if (m_IsMenuGunReady) return;
    RequestGunResourceCheck([this] { CheckMenuGunsReady(); }, nullptr);
}

void GunModelComponent::RequestGunResourceCheck(std::function<void()> onReady, std::function<void()> onCancel)
{
    if (m_MenuProcedure == nullptr) return;
    m_OnGunResReady = std::move(onReady);
    m_OnGunResCancel = std::move(onCancel);
    m_MenuProcedure->ChangeProcedureCheckGunRes();
}

void GunModelComponent::InvokeGunResReady()
{
    if (m_OnGunResReady) m_OnGunResReady();
}

void GunModelComponent::InvokeGunResCancel()
{
    if (m_OnGunResCancel) m_OnGunResCancel();
}

void GunModelComponent::CheckMenuGunsReady()
{
    const bool pending =
        std::any_of(m_MenuFlags.begin(), m_MenuFlags.end(), [](const auto& flag) { return !flag.second; });
    if (!pending) m_IsMenuGunReady = true;
}

void GunModelComponent::PreloadGunBuild(const GunBuildInfo* build, std::function<void()> callback)
{
    if (build == nullptr) {
        if (callback) callback();
        return;
    }
    m_PendingPreloads.push_back(PreloadRequest{*build, std::move(callback)});
}

}  // namespace game
