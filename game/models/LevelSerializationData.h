#pragma once
#include <string>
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

    friend bool operator==(const LevelSerializationData&, const LevelSerializationData&) = default;
};

}  // namespace game
