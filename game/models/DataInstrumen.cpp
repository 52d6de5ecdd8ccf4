#include "game/models/DataInstrumen.h"

#include "game/data/progress/DataUnlock.h"
#include "game/data/tables/DRComponent.h"
#include "game/data/tables/DRGun.h"
#include "game/frame/procedures/GameLog.h"
#include "game/frame/procedures/GameManager.h"
#include "game/models/DataPlayer.h"
#include "platform/framework/DataComponent.h"
#include "platform/framework/DataTableComponent.h"

namespace game {

void DataInstrumen::OnLoad()
{
    m_GunIds.clear();
    m_ComponentIds.clear();
    fw::DataTableComponent* tables = GameManager::DataTable();
    const auto* components = tables != nullptr ? tables->GetDataTable<DRComponent>() : nullptr;
    if (components == nullptr) {
        GameLog::LogError("DataInstrumen: the component table is not loaded");
    } else {
        for (const DRComponent* row : components->GetAllDataRows()) m_ComponentIds.insert(row->Id());
    }
    const auto* guns = tables != nullptr ? tables->GetDataTable<DRGun>() : nullptr;
    if (guns == nullptr) {
        GameLog::LogError("DataInstrumen: the gun table is not loaded");
    } else {
        for (const DRGun* row : guns->GetAllDataRows()) m_GunIds.insert(row->Id());
    }

    const fw::DataComponent* data = GameManager::Data();
    const DataUnlock* unlock = data != nullptr ? data->Get<DataUnlock>() : nullptr;
    if (unlock == nullptr) return;
    const DataPlayer* player = data->Get<DataPlayer>();
    unlock->CheckConfigLegal(
        [player](int id) { return player != nullptr && player->CheckIsHasHeroConfig(id); },
        [this](int id) { return CheckIsHasGunConfig(id); }, [this](int id) { return CheckIsHasComConfig(id); });
}

}  // namespace game
