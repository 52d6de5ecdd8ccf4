/*
 * Sorts ray hits in place by insertion, nearest to a given point first.
 */
#include "game/level/RayHits.h"

#include <glm/geometric.hpp>

namespace game {

void RayHits::SortByDistanceFrom(std::vector<eng::RaycastHit>& hits, const eng::Vec3& from)
{
    for (std::size_t i = 1; i < hits.size(); ++i) {
        eng::RaycastHit hit = hits[i];
        const float distance = glm::distance(from, hit.Point);
        std::size_t j = i;
        // Distances 5, 2, 5: the 2 moves ahead, the last 5 stays last.
        while (j > 0 && glm::distance(from, hits[j - 1].Point) > distance) {
            hits[j] = hits[j - 1];
            --j;
        }
        hits[j] = hit;
    }
}

}  // namespace game
