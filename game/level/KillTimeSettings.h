#pragma once
// The kill-cam's tuning, set on its asset.
#include "platform/engine/Math.h"

namespace game {

// The closing view after the hit.
struct KillFinishTween {
    float CameraFov = 40.0f;
    eng::Vec3 BodyOffset{0.0f};  // follow offset of the closing view
};

struct KillTimeSettings {
    KillFinishTween m_FinishTweenData;
};

// When the radial blur comes in during the flight, and how strong it ends.
struct KillBlurSettings {
    float m_GaussianBlurTime = 0.25f;       // seconds from the start
    float m_GaussianBlurBlendTime = 0.25f;  // seconds of blending in
    float m_BulrDist = 0.17f;               // final sample distance
};

}  // namespace game
