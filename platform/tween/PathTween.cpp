/*
 * Moves a value along a polyline at a speed that depends on distance, not on how the waypoints are
 * spaced. Begin reads the starting point, samples the path and adds up the distance to each
 * sample. Render then turns progress into a distance, which PointAt looks up between two samples.
 * Begin has to run first, since Render does nothing while there are no samples.
 */
#include "platform/tween/PathTween.h"

#include <algorithm>

namespace tween::detail {
namespace {

// Gives p1 at u = 0 and p2 at u = 1; p0 and p3 only shape the tangents, so adjoining segments
// share their waypoint.
glm::vec3 CatmullRom(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3, float u)
{
    const float u2 = u * u;
    const float u3 = u2 * u;
    return 0.5f * (2.0f * p1 + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
}

}  // namespace

// The resolution is held to 1 to 100, so each curve segment yields at least one sample and the
// division by it in Begin is sound.
PathTween::PathTween(Getter<glm::vec3> get, Setter<glm::vec3> set, std::vector<glm::vec3> waypoints, float duration,
                     PathType type, int resolution)
    : TweenNode(duration),
      m_Get(std::move(get)),
      m_Set(std::move(set)),
      m_Waypoints(std::move(waypoints)),
      m_Type(type),
      m_Resolution(std::clamp(resolution, 1, 100))
{}

void PathTween::Begin()
{
    std::vector<glm::vec3> points;
    points.reserve(m_Waypoints.size() + 1);
    // Without a getter the path starts at its first waypoint, or at the origin if there is none,
    // so points is never empty.
    points.push_back(m_Get ? m_Get() : (m_Waypoints.empty() ? glm::vec3(0.0f) : m_Waypoints.front()));
    points.insert(points.end(), m_Waypoints.begin(), m_Waypoints.end());

    m_Samples.clear();
    if (m_Type == PathType::Linear || points.size() < 3) {
        m_Samples = points;
    } else {
        // The ends are mirrored so the curve leaves the first point and meets the last one head on.
        const size_t n = points.size();
        // Supplies the neighbours beyond either end: with first points at 0 and 2, index -1 gives
        // -2.
        auto at = [&](std::ptrdiff_t i) -> glm::vec3 {
            if (i < 0) return 2.0f * points[0] - points[1];
            if (static_cast<size_t>(i) >= n) return 2.0f * points[n - 1] - points[n - 2];
            return points[static_cast<size_t>(i)];
        };
        // Each segment leaves out u = 1, which is the next one's first sample; the last point is
        // added after the loop. Four points at resolution 10 give 3 * 10 + 1 = 31 samples.
        for (size_t s = 0; s + 1 < n; ++s) {
            const auto i = static_cast<std::ptrdiff_t>(s);
            for (int k = 0; k < m_Resolution; ++k) {
                const float u = static_cast<float>(k) / static_cast<float>(m_Resolution);
                m_Samples.push_back(CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), u));
            }
        }
        m_Samples.push_back(points.back());
    }

    m_Distances.assign(m_Samples.size(), 0.0);
    for (size_t i = 1; i < m_Samples.size(); ++i) {
        m_Distances[i] = m_Distances[i - 1] + static_cast<double>(glm::length(m_Samples[i] - m_Samples[i - 1]));
    }
}

glm::vec3 PathTween::PointAt(double distance) const
{
    // A path with no length, such as one whose points all coincide, has nothing to interpolate and
    // rests on its last sample.
    if (m_Samples.size() < 2 || m_Distances.back() <= 0.0)
        return m_Samples.empty() ? glm::vec3(0.0f) : m_Samples.back();
    // Finds the first sample beyond the distance. With distances 0, 3, 3, 7 and a distance of 5,
    // that is index 3, so f = (5 - 3) / 4 = 0.5; the zero-length stretch is stepped over.
    const auto next = std::upper_bound(m_Distances.begin(), m_Distances.end(), distance);
    if (next == m_Distances.begin()) return m_Samples.front();
    if (next == m_Distances.end()) return m_Samples.back();
    const auto i = static_cast<size_t>(next - m_Distances.begin());
    const double span = m_Distances[i] - m_Distances[i - 1];
    const auto f = static_cast<float>(span > 0.0 ? (distance - m_Distances[i - 1]) / span : 0.0);
    return glm::mix(m_Samples[i - 1], m_Samples[i], f);
}

void PathTween::Render(const Position& to, bool)
{
    if (!m_Set || m_Samples.empty()) return;
    // An ease that overshoots is held at the ends, as the path has no points beyond them.
    const double p = std::clamp(Progress(to), 0.0, 1.0);
    m_Set(PointAt(p * m_Distances.back()));
}

}  // namespace tween::detail
