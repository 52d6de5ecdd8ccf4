#include "game/models/LevelSerializationData.h"

#include "game/core/GameLog.h"

namespace game {

const SceneSerializationAreaData* LevelSerializationData::GetAreaData(int areaId) const {
    for (const SceneSerializationAreaData& area : m_ScenesAreaDatas) {
        if (area.m_AreaId == areaId) return &area;
    }
    GameLog::LogError("Level {} has no area {}.", m_LevelId, areaId);
    return nullptr;
}

}  // namespace game
