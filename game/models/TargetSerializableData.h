#pragma once
#include <string>

#include "game/targets/Posture.h"
#include "game/targets/TargetType.h"

namespace game {

// One target point of a layout area. The kind's target row has the id of m_EnumTargetType; play
// reads whether the target counts from that row, not from IsPassTarget. References to scene
// objects are their paths in the level scene; empty means none.
class TargetSerializableData {
public:
    int m_PointId = 1;
    TargetType m_EnumTargetType = TargetType::Target1;
    Posture m_EnumTargetAttackType = Posture::Stand;
    std::string m_TargetPointTransform;
    std::string TargetPatrolPath;
    std::string TargetAttackPath;
    std::string TargetStartPath;
    bool IsUseNav = true;
    bool IsPassTarget = false;
    bool IsShowHitTip = false;
    float OutlineDelayTime = 0.0f;

    friend bool operator==(const TargetSerializableData&, const TargetSerializableData&) = default;
};

}  // namespace game
