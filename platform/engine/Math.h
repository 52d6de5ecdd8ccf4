#pragma once
// The engine's one math convention: metres, Y up, right-handed, Euler angles in degrees applied
// in the order Z, X, Y (roll, then pitch, then yaw), quaternions for every stored rotation.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// Rotation from Euler angles in degrees (x = pitch, y = yaw, z = roll).
Quat QuatFromEuler(const Vec3& degrees);
// Euler angles in degrees of a rotation, each in [0, 360).
Vec3 EulerFromQuat(const Quat& q);

}  // namespace eng
