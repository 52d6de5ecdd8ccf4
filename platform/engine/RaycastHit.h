#pragma once
#include "platform/engine/Math.h"

namespace eng {

class Collider;

// One hit of a ray or sphere cast: where, the surface normal there, how far along the cast, and
// what was hit. An empty hit is all zero with no collider.
struct RaycastHit {
    Vec3 Point{0.0f};
    Vec3 Normal{0.0f};
    float Distance = 0.0f;
    eng::Collider* Collider = nullptr;
};

}  // namespace eng
