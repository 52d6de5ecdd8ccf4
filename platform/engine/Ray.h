#pragma once
#include "platform/engine/Math.h"

namespace eng {

// A half-line in world space; the Direction is of unit length.
struct Ray {
    Vec3 Origin{0.0f};
    Vec3 Direction{0.0f, 0.0f, 1.0f};

    Vec3 GetPoint(float distance) const { return Origin + Direction * distance; }
};

}  // namespace eng
