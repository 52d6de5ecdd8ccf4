#pragma once
// Tweens of a transform: local move, move (world), local rotate (the shorter arc) and scale. Their
// target is the transform, so KillTarget(&transform) stops them. When the object is destroyed (or
// marked for destruction) the tween ends with OnKill at its next step and writes nothing more.
// Also: an authored curve as a custom ease.
#include "platform/engine/Curve.h"
#include "platform/engine/Math.h"
#include "platform/tween/TweenManager.h"

namespace eng {
class Transform;
}

namespace tween {

Tween LocalMove(TweenManager& tweens, eng::Transform& transform, const eng::Vec3& to, float duration);
Tween Move(TweenManager& tweens, eng::Transform& transform, const eng::Vec3& to, float duration);
Tween LocalRotate(TweenManager& tweens, eng::Transform& transform, const eng::Quat& to, float duration);
// Euler angles in degrees, as Math.h defines them.
Tween LocalRotate(TweenManager& tweens, eng::Transform& transform, const eng::Vec3& toEuler, float duration);
Tween Scale(TweenManager& tweens, eng::Transform& transform, const eng::Vec3& to, float duration);

// The curve over normalised time, for Tween::SetEase.
EaseFunction CurveEase(eng::Curve curve);

}  // namespace tween
