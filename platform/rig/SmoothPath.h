#pragma once
// A smooth path: a Catmull-Rom curve through waypoints placed in the path object's space, open or
// looped, with an arc-length table so positions can be given in three units:
//   path units  0 at the first waypoint, 1 at the second, ... (the whole number k is waypoint k);
//   distance    metres along the curve;
//   normalised  0 at the start, 1 at the end.
// The maximum position in path units is the waypoint count - 1 (+1 when looped: back to the
// first), 0 with fewer than two waypoints. The path also carries the fields the levels author for
// whoever travels it, and m_Position, the position the traveller last wrote.
#include <string_view>
#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Curve.h"
#include "platform/engine/Math.h"
#include "platform/engine/WeakRef.h"
#include "platform/tween/Ease.h"

namespace rig {

using eng::Quat;
using eng::Vec3;

enum class PositionUnits { PathUnits, Distance, Normalized };
enum class PathKind { None, StartPath, PatrolPath, AttackPath };

struct Waypoint {
    Vec3 Position{0.0f};     // in the path object's space
    Vec3 EulerAngles{0.0f};  // degrees, in the path object's space
    int AreaIndex = 0;
    friend bool operator==(const Waypoint&, const Waypoint&) = default;
};

class SmoothPath : public eng::Component {
public:
    static constexpr int kResolution = 20;  // arc-length samples per segment
    static constexpr float kWrapTolerance = 1e-4f;

    explicit SmoothPath(eng::GameObject& owner);

    static std::optional<PathKind> ParseKind(std::string_view name);
    static std::optional<PositionUnits> ParseUnits(std::string_view name);

    const std::vector<Waypoint>& Waypoints() const { return m_Waypoints; }
    void SetWaypoints(std::vector<Waypoint> waypoints);
    bool Looped() const { return m_Looped; }
    void SetLooped(bool looped);

    float MaxPosition() const;  // path units
    float MinPosition() const { return 0.0f; }
    float PathLength() const;  // metres, in the path object's space
    float MaxUnit(PositionUnits units) const;
    float MinUnit(PositionUnits) const { return 0.0f; }

    // In the given units: 0 when the path is empty; wrapped into [0, max) on a looped path (a
    // value within kWrapTolerance of the end reads 0), clamped to [0, max] on an open one.
    float StandardizeUnit(float position, PositionUnits units) const;
    float ToPathUnits(float position, PositionUnits units) const;
    float FromPathUnits(float pathUnits, PositionUnits units) const;

    // World space.
    Vec3 EvaluatePosition(float position, PositionUnits units = PositionUnits::PathUnits) const;
    Vec3 EvaluateTangent(float position, PositionUnits units = PositionUnits::PathUnits) const;
    // Looking along the tangent, the path object's up kept up.
    Quat EvaluateOrientation(float position, PositionUnits units = PositionUnits::PathUnits) const;
    // A waypoint's place and angles in world space.
    Vec3 WaypointPosition(int index) const;
    Quat WaypointRotation(int index) const;

    // The fields the levels author.
    bool IsCustomAnim = false;
    eng::Curve CustomCurve;
    tween::Ease EaseType = tween::Ease::Linear;
    float AnimationTime = 5.0f;
    bool IsStartFollow = true;
    eng::WeakRef<eng::GameObject> FollowTransform;
    float m_Position = 0.0f;
    PositionUnits Units = PositionUnits::PathUnits;
    int AreaId = -1;
    int AttackPosIndex = 0;
    PathKind Kind = PathKind::None;

private:
    int SegmentCount() const;
    Vec3 Point(int index) const;  // local, wrapped or reflected past the ends
    Vec3 LocalAt(float pathUnits) const;
    Vec3 LocalTangentAt(float pathUnits) const;
    void Rebuild();

    std::vector<Waypoint> m_Waypoints;
    bool m_Looped = false;
    std::vector<float> m_Distances{0.0f};  // at path units k / kResolution
};

}  // namespace rig
