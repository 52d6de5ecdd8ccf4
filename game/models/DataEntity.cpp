/*
 * Builds a map from entity type id to row data on load and answers lookups by id or name until
 * unload. Pointers returned by GetEntityData point into that map, so they end with the next OnLoad
 * or OnUnload.
 */
#include "game/models/DataEntity.h"

#include "game/data/tables/DREntity.h"
#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "platform/framework/data/DataTableComponent.h"

namespace game {

void DataEntity::OnLoad()
{
    m_DicEntityData.clear();
    fw::DataTableComponent* tables = GameManager::DataTable();
    const auto* entities = tables->GetDataTable<DREntity>();
    if (entities == nullptr) {
        GameLog::LogError("DataEntity: the entity table is not loaded");
        return;
    }
    // try_emplace keeps the first row if an id occurs twice.
    for (const DREntity* row : entities->GetAllDataRows()) m_DicEntityData.try_emplace(row->Id(), *row);
}

void DataEntity::OnUnload()
{
    // Entries built from the rows go before the table holding those rows is destroyed.
    m_DicEntityData.clear();
    GameManager::DataTable()->DestroyDataTable<DREntity>();
}

const EntityInfo* DataEntity::GetEntityData(int entityTypeId) const
{
    const auto it = m_DicEntityData.find(entityTypeId);
    return it != m_DicEntityData.end() ? &it->second : nullptr;
}

std::optional<int> DataEntity::GetEntityIdByName(std::string_view name) const
{
    // The map runs in ascending id order, so of several entities with one name the lowest id is
    // returned.
    for (const auto& [id, info] : m_DicEntityData) {
        if (info.GetDREntity().EnityName() == name) return id;
    }
    return std::nullopt;
}

}  // namespace game
