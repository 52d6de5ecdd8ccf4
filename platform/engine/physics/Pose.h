#pragma once
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"

namespace eng::physics {

// A world pose as physics sees it: position, rotation and the product of the local scales (no
// shear), the same as the transform's matrices for the rotations and scales scenes use.
struct Pose {
    Vec3 Position{0.0f};
    Quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 Scale{1.0f};

    Vec3 Apply(const Vec3& local) const { return Position + Rotation * (Scale * local); }
};

inline Pose WorldPose(const Transform& t)
{
    Pose w = t.Parent() ? WorldPose(*t.Parent()) : Pose{};
    w.Position += w.Rotation * (w.Scale * t.LocalPosition());
    w.Rotation = w.Rotation * t.LocalRotation();
    w.Scale *= t.LocalScale();
    return w;
}

// Puts a transform at a world position and rotation, through its parent's pose.
inline void SetWorldPose(Transform& t, const Vec3& position, const Quat& rotation)
{
    if (!t.Parent()) {
        t.SetLocalPosition(position);
        t.SetLocalRotation(rotation);
        return;
    }
    const Pose p = WorldPose(*t.Parent());
    const Quat inv = glm::inverse(p.Rotation);
    Vec3 local = inv * (position - p.Position);
    for (int i = 0; i < 3; ++i) local[i] = p.Scale[i] != 0.0f ? local[i] / p.Scale[i] : 0.0f;
    t.SetLocalPosition(local);
    t.SetLocalRotation(glm::normalize(inv * rotation));
}

}  // namespace eng::physics
