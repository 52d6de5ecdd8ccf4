#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/models/SceneSerializationAreaData.h"

namespace game {

// The layout of one level: its areas in play order, its number within the scene (1 to 10), the
// opening camera move and the level's set pieces (scene paths; empty means none).
class LevelSerializationData {
public:
    std::vector<SceneSerializationAreaData> m_ScenesAreaDatas;
    int m_LevelId = 1;
    std::string m_StartCameraMovePath;
    std::string m_SceneOriginMgr;

    // The first area with this id; nullptr, with an error in the log, when there is none.
    const SceneSerializationAreaData* GetAreaData(int areaId) const;
    // Ids of the fought areas (all but the start) without a target point: such an area never
    // reports its targets shown, so it never starts.
    std::vector<int> EmptyFoughtAreas() const;
    // Logs an error for each of them, naming where the layout came from.
    void LogEmptyFoughtAreas(std::string_view source) const;

    friend bool operator==(const LevelSerializationData&, const LevelSerializationData&) = default;
};

}  // namespace game
