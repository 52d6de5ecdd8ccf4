#pragma once
#include <vector>

#include "game/models/LevelCameraParams.h"
#include "game/models/PlayerPointData.h"
#include "game/models/TargetSerializableData.h"

namespace game {

// One area of a level layout: where the player stands, the targets in spawn order and the camera.
// Area 0 is the start position; the others are fought one wave each.
class SceneSerializationAreaData {
public:
    int m_AreaId = 1;
    bool m_IsCanDoSlowTime = true;  // a kill here may start slow motion
    PlayerPointData m_PlayerPointData;
    std::vector<TargetSerializableData> m_TargetPointDatas;
    LevelCameraParams m_LevelCameraSerializeData;

    friend bool operator==(const SceneSerializationAreaData&, const SceneSerializationAreaData&) = default;
};

}  // namespace game
