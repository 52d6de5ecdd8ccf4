#pragma once
#include <map>
#include <optional>
#include <string_view>

#include "game/data/progress/EntityInfo.h"
#include "game/core/GameDataBase.h"

namespace game {

// The entity table: for every entity type, the asset to load and the group to show it in.
class DataEntity : public GameDataBase {
public:
    // The row view of an entity type; none for a type the table does not have.
    const EntityInfo* GetEntityData(int entityTypeId) const;
    // The entity type of this exact name, as other rows name it.
    std::optional<int> GetEntityIdByName(std::string_view name) const;

protected:
    void OnLoad() override;
    void OnUnload() override;

private:
    std::map<int, EntityInfo> m_DicEntityData;
};

}  // namespace game
