/*
 * Steps a point along the line between two positions, with a guard against dividing by a near-zero
 * length.
 */
#include "game/core/GameUtility.h"

#include <glm/geometric.hpp>

namespace game {

eng::Vec3 GameUtility::PointTowards(const eng::Vec3& from, const eng::Vec3& to, float distance)
{
    const eng::Vec3 offset = to - from;
    const float length = glm::length(offset);
    if (length < 1e-5f) return from;
    return from + offset / length * distance;
}

}  // namespace game
