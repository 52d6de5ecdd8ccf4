/*
 * Prepares the entity component and turns table rows into show requests. Configure has to add the
 * groups and logic types before shows that rely on them; ShowEntity then looks up the type id's
 * DREntity row and passes on its asset path and group with the caller's serial id and user data.
 */
#include "game/targets/EntityExtension.h"

#include "game/core/AssetPaths.h"
#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/data/tables/DREntity.h"
#include "game/targets/DataEntityLogic.h"
#include "game/targets/AutoHideParticleEntity.h"
#include "game/targets/ExtendedEntityLogic.h"
#include "game/targets/TargetableEntity.h"
#include "platform/framework/data/DataTableComponent.h"

namespace game {

void EntityExtension::Configure(fw::EntityComponent& entity)
{
    for (const char* group : EntityGroups) entity.AddEntityGroup(group);
    entity.RegisterLogicType<DataEntityLogic>();
    entity.RegisterLogicType<ExtendedEntityLogic>();
    // The level asks for this; a target prefab names its kind.
    entity.RegisterLogicType<TargetableEntity>();
    entity.RegisterLogicType<ParticleEntity>();
    entity.RegisterLogicType<AutoHideParticleEntity>();
}

// The count starts at 0 and is lowered before it is returned, so 0 itself is not handed out.
int EntityExtension::GenerateSerialId() { return --s_SerialId; }

void EntityExtension::ShowEntity(fw::EntityComponent& entity, int serialId, int entityTypeId, std::type_index logicType,
                                 std::any userData)
{
    // A missing table component, a missing DREntity table and a missing row all end in the same
    // null row, so one check covers the three.
    const fw::DataTableComponent* tables = GameManager::DataTable();
    const auto* rows = tables != nullptr ? tables->GetDataTable<DREntity>() : nullptr;
    const DREntity* row = rows != nullptr ? rows->GetDataRow(entityTypeId) : nullptr;
    if (row == nullptr) {
        GameLog::LogError("entity type {} has no entity entry; entity {} is not shown", entityTypeId, serialId);
        return;
    }
    if (!entity.HasEntityGroup(row->EntityGroup())) {
        GameLog::LogError("entity type {} names entity group '{}', which does not exist", entityTypeId,
                          row->EntityGroup());
    }
    entity.ShowEntity(serialId, logicType, AssetPaths::GetEntityAsset(row->AssetName()), row->EntityGroup(),
                      ShowPriority, std::move(userData));
}

}  // namespace game
