#pragma once
// A position carried along waypoints at an even speed: straight segments, or a Catmull-Rom curve
// through the points. The path begins where the target stands on the first frame.
#include <vector>

#include <glm/glm.hpp>

#include "platform/tween/TweenNode.h"

namespace tween::detail {

class PathTween final : public TweenNode {
public:
    PathTween(Getter<glm::vec3> get, Setter<glm::vec3> set, std::vector<glm::vec3> waypoints, float duration,
              PathType type, int resolution);

private:
    void Begin() override;
    void Render(const Position& to, bool forward) override;
    glm::vec3 PointAt(double distance) const;

    Getter<glm::vec3> m_Get;
    Setter<glm::vec3> m_Set;
    std::vector<glm::vec3> m_Waypoints;
    PathType m_Type;
    int m_Resolution;
    std::vector<glm::vec3> m_Samples;  // the path as a polyline
    std::vector<double> m_Distances;   // distance along the path to each sample
};

}  // namespace tween::detail
