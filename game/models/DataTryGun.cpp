#include "game/models/DataTryGun.h"

#include "game/data/tables/DRTryGun.h"
#include "game/frame/procedures/GameLog.h"
#include "game/frame/procedures/GameManager.h"
#include "platform/framework/DataTableComponent.h"

namespace game {

namespace {
// The component ids of an offer, separated by '|'; an offer without any offers no gun build.
bool NamesComponents(const std::string& componentIds)
{
    return componentIds.find_first_not_of("| \t") != std::string::npos;
}
}  // namespace

void DataTryGun::InitConfig()
{
    m_DRTryGunDic.clear();
    fw::DataTableComponent* tables = GameManager::DataTable();
    const auto* rows = tables != nullptr ? tables->GetDataTable<DRTryGun>() : nullptr;
    if (rows == nullptr) {
        GameLog::LogError("DataTryGun: the try-gun table is not loaded");
        return;
    }
    for (const DRTryGun* row : rows->GetAllDataRows()) {
        if (NamesComponents(row->ComponentId())) {
            m_DRTryGunDic.insert_or_assign(row->Id(), row);
        } else {
            m_DRTryGunDic.erase(row->Id());
        }
    }
}

void DataTryGun::SaveBattleTryGun() {}

}  // namespace game
