#pragma once
#include "platform/engine/Math.h"

namespace game {

// The camera of one area of a level layout: how far the player may look around (minimum, maximum)
// and the fields of view of the two cameras; a field of view of -1 or less keeps the rig's default.
class LevelCameraParams {
public:
    eng::Vec2 m_xLimit{-10.0f, 10.0f};  // yaw
    eng::Vec2 m_yLimit{-6.0f, 6.0f};    // pitch
    float m_ShootCamFov = -1.0f;
    float m_AimCamFov = -1.0f;

    friend bool operator==(const LevelCameraParams&, const LevelCameraParams&) = default;
};

}  // namespace game
