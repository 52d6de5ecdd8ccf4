#pragma once
// The one order in which the aim cast and the shot read the hits of a ray, so that the target the
// crosshair rests on is the one the shot takes.
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/physics/RaycastHit.h"

namespace game {

class RayHits {
public:
    RayHits() = delete;

    // Nearest first. Stable: a hit moves only past strictly farther ones, so hits at one distance
    // keep the order the query gave them.
    static void SortByDistanceFrom(std::vector<eng::RaycastHit>& hits, const eng::Vec3& from);
};

}  // namespace game
