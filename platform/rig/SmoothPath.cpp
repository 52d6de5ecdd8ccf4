/*
 * Evaluates a smooth curve through the waypoints, in the path's local space, and converts between
 * three ways of measuring a position on it. Path units count segments, so 1.5 is halfway through
 * the second one; distance and normalized positions go through m_Distances, a table of accumulated
 * length. SetWaypoints and SetLooped rebuild that table, and it must match the waypoints before
 * any conversion. The public evaluators standardise a position, convert it to path units, evaluate
 * locally and then transform to world space.
 */
#include "platform/rig/SmoothPath.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"

namespace rig {

SmoothPath::SmoothPath(eng::GameObject& owner) : Component(owner) {}

std::optional<PathKind> SmoothPath::ParseKind(std::string_view name)
{
    if (name == "None") return PathKind::None;
    if (name == "StartPath") return PathKind::StartPath;
    if (name == "PatrolPath") return PathKind::PatrolPath;
    if (name == "AttackPath") return PathKind::AttackPath;
    return std::nullopt;
}

std::optional<PositionUnits> SmoothPath::ParseUnits(std::string_view name)
{
    if (name == "PathUnits") return PositionUnits::PathUnits;
    if (name == "Distance") return PositionUnits::Distance;
    if (name == "Normalized") return PositionUnits::Normalized;
    return std::nullopt;
}

void SmoothPath::SetWaypoints(std::vector<Waypoint> waypoints)
{
    m_Waypoints = std::move(waypoints);
    Rebuild();
}

void SmoothPath::SetLooped(bool looped)
{
    m_Looped = looped;
    Rebuild();
}

// Four waypoints give 3 segments when open and 4 when looped, the last one leading back to the
// start. Fewer than two give none, and callers treat that as a path without length.
int SmoothPath::SegmentCount() const
{
    const int n = int(m_Waypoints.size());
    if (n < 2) return 0;
    return m_Looped ? n : n - 1;
}

float SmoothPath::MaxPosition() const { return float(SegmentCount()); }

// Supplies the neighbours the curve needs beyond its ends. A looped path wraps, so index -1 of 4
// points is point 3. An open one mirrors the second point through the end: with points at 0 and 3,
// index -1 lies at -3. The open case needs at least two waypoints.
Vec3 SmoothPath::Point(int index) const
{
    const int n = int(m_Waypoints.size());
    if (m_Looped) return m_Waypoints[std::size_t(((index % n) + n) % n)].Position;
    if (index < 0) return 2.0f * m_Waypoints.front().Position - m_Waypoints[1].Position;
    if (index >= n) return 2.0f * m_Waypoints.back().Position - m_Waypoints[std::size_t(n - 2)].Position;
    return m_Waypoints[std::size_t(index)].Position;
}

// Catmull-Rom interpolation: at t = 0 it yields p1 and at t = 1 it yields p2, so the curve passes
// through every waypoint.
Vec3 SmoothPath::LocalAt(float u) const
{
    if (m_Waypoints.empty()) return Vec3(0.0f);
    if (SegmentCount() == 0) return m_Waypoints.front().Position;
    u = std::clamp(u, 0.0f, MaxPosition());
    // The very end belongs to the last segment: with 3 segments, u = 3 gives segment 2 and t = 1
    // instead of a segment that does not exist.
    int seg = std::min(int(std::floor(u)), SegmentCount() - 1);
    const float t = u - float(seg);
    const Vec3 p0 = Point(seg - 1), p1 = Point(seg), p2 = Point(seg + 1), p3 = Point(seg + 2);
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

// The derivative of the polynomial in LocalAt, so the two must change together. The result is not
// normalised; without segments it is +Z.
Vec3 SmoothPath::LocalTangentAt(float u) const
{
    if (SegmentCount() == 0) return Vec3(0, 0, 1);
    u = std::clamp(u, 0.0f, MaxPosition());
    int seg = std::min(int(std::floor(u)), SegmentCount() - 1);
    const float t = u - float(seg);
    const Vec3 p0 = Point(seg - 1), p1 = Point(seg), p2 = Point(seg + 1), p3 = Point(seg + 2);
    return 0.5f * ((-p0 + p2) + 2.0f * (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t +
                   3.0f * (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t * t);
}

// Entry k holds the length up to u = k / kResolution, summed over straight chords, so it slightly
// underestimates curved stretches. The leading 0 keeps back() valid for an empty path.
void SmoothPath::Rebuild()
{
    m_Distances.assign(1, 0.0f);
    const int samples = SegmentCount() * kResolution;
    Vec3 last = LocalAt(0.0f);
    for (int k = 1; k <= samples; ++k) {
        const Vec3 p = LocalAt(float(k) / kResolution);
        m_Distances.push_back(m_Distances.back() + glm::length(p - last));
        last = p;
    }
}

float SmoothPath::PathLength() const { return m_Distances.back(); }

float SmoothPath::MaxUnit(PositionUnits units) const
{
    switch (units) {
    case PositionUnits::PathUnits: return MaxPosition();
    case PositionUnits::Distance: return PathLength();
    case PositionUnits::Normalized: return 1.0f;
    }
    return 0.0f;
}

float SmoothPath::StandardizeUnit(float position, PositionUnits units) const
{
    const float max = MaxUnit(units);
    if (MaxPosition() <= 0.0f || max <= 0.0f) return 0.0f;
    if (!m_Looped) return std::clamp(position, 0.0f, max);
    float p = std::fmod(position, max);
    // fmod keeps the sign of its first argument, so negative remainders are shifted up.
    if (p < 0.0f) p += max;
    // Values just short of the end snap to the start, which is the same point. The tolerance is in
    // path units and is scaled for the others: for 4 segments and a length of 20 it is 5 times as
    // large.
    if (p > max - kWrapTolerance * (units == PositionUnits::PathUnits ? 1.0f : max / MaxPosition())) p = 0.0f;
    return p;
}

// Inverts the length table by binary search and linear interpolation. If the table starts 0, 2, 6,
// distance 3 falls a quarter of the way from sample 1 to sample 2, giving 1.25 / kResolution.
float SmoothPath::ToPathUnits(float position, PositionUnits units) const
{
    if (units == PositionUnits::PathUnits || MaxPosition() <= 0.0f) return position;
    float distance = units == PositionUnits::Distance ? position : position * PathLength();
    const float length = PathLength();
    if (length <= 0.0f) return 0.0f;
    float loops = 0.0f;
    if (m_Looped) {
        // Whole laps are set aside and added back at the end, so a looped position beyond one lap
        // keeps its lap count.
        loops = std::floor(distance / length);
        distance -= loops * length;
    }
    distance = std::clamp(distance, 0.0f, length);
    const auto it = std::lower_bound(m_Distances.begin(), m_Distances.end(), distance);
    std::size_t hi = std::size_t(it - m_Distances.begin());
    if (hi == 0) return loops * MaxPosition();
    if (hi >= m_Distances.size()) hi = m_Distances.size() - 1;
    const float d0 = m_Distances[hi - 1], d1 = m_Distances[hi];
    // Coincident samples have no length between them, so the fraction is 0 rather than a division
    // by zero.
    const float f = d1 > d0 ? (distance - d0) / (d1 - d0) : 0.0f;
    return loops * MaxPosition() + (float(hi - 1) + f) / kResolution;
}

float SmoothPath::FromPathUnits(float u, PositionUnits units) const
{
    if (units == PositionUnits::PathUnits || MaxPosition() <= 0.0f) return units == PositionUnits::PathUnits ? u : 0.0f;
    float loops = 0.0f;
    if (m_Looped) {
        loops = std::floor(u / MaxPosition());
        u -= loops * MaxPosition();
    }
    u = std::clamp(u, 0.0f, MaxPosition());
    const float scaled = u * kResolution;
    // Capped at the last interval so that k + 1 stays inside the table; at the very end f is then
    // 1.
    const std::size_t k = std::min(std::size_t(std::floor(scaled)), m_Distances.size() - 2);
    const float f = scaled - float(k);
    const float distance = loops * PathLength() + m_Distances[k] + (m_Distances[k + 1] - m_Distances[k]) * f;
    return units == PositionUnits::Distance ? distance : distance / PathLength();
}

Vec3 SmoothPath::EvaluatePosition(float position, PositionUnits units) const
{
    const float u = ToPathUnits(StandardizeUnit(position, units), units);
    // w = 1 applies the path object's translation; the tangent below uses 0, being a direction.
    return Vec3(transform().LocalToWorld() * eng::Vec4(LocalAt(u), 1.0f));
}

Vec3 SmoothPath::EvaluateTangent(float position, PositionUnits units) const
{
    const float u = ToPathUnits(StandardizeUnit(position, units), units);
    return Vec3(transform().LocalToWorld() * eng::Vec4(LocalTangentAt(u), 0.0f));
}

Quat SmoothPath::EvaluateOrientation(float position, PositionUnits units) const
{
    const Vec3 forward = EvaluateTangent(position, units);
    // Too short a tangent has no usable direction, as when waypoints coincide, so the path
    // object's own rotation is used.
    if (glm::length(forward) < 1e-6f) return transform().Rotation();
    // glm's look rotation faces -Z; ours faces +Z.
    return glm::quatLookAtLH(glm::normalize(forward), transform().Up());
}

// An index out of range gives the path object's own position.
Vec3 SmoothPath::WaypointPosition(int index) const
{
    if (index < 0 || index >= int(m_Waypoints.size())) return transform().Position();
    return Vec3(transform().LocalToWorld() * eng::Vec4(m_Waypoints[std::size_t(index)].Position, 1.0f));
}

Quat SmoothPath::WaypointRotation(int index) const
{
    if (index < 0 || index >= int(m_Waypoints.size())) return transform().Rotation();
    // The waypoint's rotation is relative to the path object, so it is applied on the right.
    return transform().Rotation() * eng::QuatFromEuler(m_Waypoints[std::size_t(index)].EulerAngles);
}

}  // namespace rig
