#pragma once
#include <vector>

#include "platform/engine/Math.h"

namespace game {

// Smoothed normals of one mesh worked out ahead of time, one per vertex.
struct BakedNormals {
    std::vector<eng::Vec3> data;
};

}  // namespace game
