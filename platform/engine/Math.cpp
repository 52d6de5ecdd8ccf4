/*
 * Converts Euler degrees to a quaternion and back in one fixed order: roll about Z acts first,
 * then pitch about X, then yaw about Y.
 */
#include "platform/engine/Math.h"

#include <cmath>

namespace eng {

Quat QuatFromEuler(const Vec3& degrees)
{
    const Vec3 r = glm::radians(degrees);
    const Quat qx = glm::angleAxis(r.x, Vec3(1, 0, 0));
    const Quat qy = glm::angleAxis(r.y, Vec3(0, 1, 0));
    const Quat qz = glm::angleAxis(r.z, Vec3(0, 0, 1));
    return qy * qx * qz;
}

namespace {
float Wrap360(float a)
{
    a = std::fmod(a, 360.0f);
    if (a < 0) a += 360.0f;
    // Adding 360 to a tiny negative such as -1e-6 rounds to 360 in float; this brings it to 0.
    if (a >= 360.0f) a -= 360.0f;
    return a;
}
}  // namespace

Vec3 EulerFromQuat(const Quat& q)
{
    // Inverse of yaw * pitch * roll.
    const Mat4 m = glm::mat4_cast(glm::normalize(q));
    const float sinPitch = -m[2][1];
    float pitch, yaw, roll;
    // Near 90 degrees of pitch, yaw and roll turn about one axis, so yaw takes both: (90, 30, 10)
    // returns as (90, 20, 0).
    if (std::abs(sinPitch) > 0.99999f) {
        pitch = std::copysign(glm::half_pi<float>(), sinPitch);
        yaw = std::atan2(-m[0][2], m[0][0]);
        roll = 0.0f;
    } else {
        pitch = std::asin(sinPitch);
        yaw = std::atan2(m[2][0], m[2][2]);
        roll = std::atan2(m[0][1], m[1][1]);
    }
    return {Wrap360(glm::degrees(pitch)), Wrap360(glm::degrees(yaw)), Wrap360(glm::degrees(roll))};
}

}  // namespace eng
