/*
 * Answers lookups on one level's layout by scanning its areas in stored order. The check for
 * fought areas without targets is split in two, so callers can take the ids or have them logged
 * with their source.
 */
#include "game/models/LevelSerializationData.h"

#include "game/core/GameLog.h"

namespace game {

const SceneSerializationAreaData* LevelSerializationData::GetAreaData(int areaId) const
{
    for (const SceneSerializationAreaData& area : m_ScenesAreaDatas) {
        // The pointer leads into the layout's own vector, so changing that vector can invalidate
        // it.
        if (area.m_AreaId == areaId) return &area;
    }
    GameLog::LogError("Level {} has no area {}.", m_LevelId, areaId);
    return nullptr;
}

std::vector<int> LevelSerializationData::EmptyFoughtAreas() const
{
    std::vector<int> empty;
    for (const SceneSerializationAreaData& area : m_ScenesAreaDatas) {
        // With areas 0, 1 and 2 where 0 and 2 have no points, the result is just 2.
        if (area.m_AreaId != 0 && area.m_TargetPointDatas.empty()) empty.push_back(area.m_AreaId);
    }
    return empty;
}

void LevelSerializationData::LogEmptyFoughtAreas(std::string_view source) const
{
    for (const int areaId : EmptyFoughtAreas())
        GameLog::LogError("{}: area {} of level {} has no target point; it would never start.", source, areaId,
                          m_LevelId);
}

}  // namespace game
