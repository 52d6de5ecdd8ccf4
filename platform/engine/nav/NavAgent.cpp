/*
 * Walks an object over the navigation mesh: GoTo turns a destination into a list of corners, and
 * Step steers towards the first one, dropping corners as they are reached. The agent keeps its own
 * m_Position for the mesh queries and copies it to the object only while position updating is on.
 * An empty corner list means there is no journey. Steps and outside pushes share SlideBy, which
 * keeps them on the surface.
 */
#include "platform/engine/nav/NavAgent.h"

#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/engine/Engine.h"
#include "platform/engine/nav/NavSurface.h"
#include "platform/engine/nav/NavWorld.h"

namespace eng {

namespace {

constexpr float kReach = 2.0f;    // m across that a point may lie off the mesh and still count
constexpr float kReachUp = 4.0f;  // m up and down
constexpr int kMaxPathPolys = 512;
constexpr int kMaxCorners = 128;
// A corner counts as passed this near: one on the mesh's edge may not be reached exactly by a
// push kept to the surface.
constexpr float kCornerReached = 0.3f;

// Horizontal length, so a height difference does not keep a corner from counting as reached.
float Flat(const Vec3& v) { return std::sqrt(v.x * v.x + v.z * v.z); }

}  // namespace

NavAgent::NavAgent(GameObject& owner) : Component(owner), m_World(owner.engine().Navigation())
{
    m_World.m_Agents.push_back(this);
    m_Position = owner.transform().Position();
}

// The world's list holds raw pointers, so the agent must leave it here, and the world must outlive
// its agents.
NavAgent::~NavAgent() { std::erase(m_World.m_Agents, this); }

// Step needs these values non-negative, for its square root and its clamp range. With 0 as the
// first argument, std::max also turns a NaN into 0.
void NavAgent::SetSpeed(float v) { m_Speed = std::max(0.0f, v); }
void NavAgent::SetAcceleration(float a) { m_Acceleration = std::max(0.0f, a); }
void NavAgent::SetAngularSpeed(float w) { m_AngularSpeed = std::max(0.0f, w); }
void NavAgent::SetStoppingDistance(float d) { m_StoppingDistance = std::max(0.0f, d); }
void NavAgent::SetRadius(float r) { m_Radius = std::max(0.0f, r); }
void NavAgent::SetHeight(float h) { m_Height = std::max(0.0f, h); }

NavSurface* NavAgent::Surface() const
{
    NavSurface* fallback = nullptr;
    for (NavSurface* s : m_World.Surfaces()) {
        // Surfaces are built when first needed; BuildTried keeps a failed build from being
        // repeated on every call.
        if (!s->IsBuilt() && !s->BuildTried() && !s->gameObject().Destroyed()) s->Build();
        if (!s->IsBuilt()) continue;
        // A surface of the agent's own scene wins at once; otherwise the first built one of
        // another scene serves.
        if (s->gameObject().SceneName() == gameObject().SceneName()) return s;
        if (!fallback) fallback = s;
    }
    return fallback;
}

bool NavAgent::Snap(const Vec3& p)
{
    NavSurface* s = Surface();
    const auto on = s ? s->Nearest(p, kReach, kReachUp) : std::nullopt;
    m_OnMesh = on.has_value();
    m_Position = on ? *on : p;
    return m_OnMesh;
}

bool NavAgent::SlideBy(const Vec3& step)
{
    NavSurface* s = Surface();
    dtNavMeshQuery* q = s ? s->Query() : nullptr;
    dtQueryFilter filter;
    const float ext[3] = {kReach, kReachUp, kReach};
    dtPolyRef ref = 0;
    float from[3];
    // Failing here leaves m_Position untouched, so the caller can choose another way to move.
    if (!q || !dtStatusSucceed(q->findNearestPoly(&m_Position.x, ext, &filter, &ref, from)) || !ref) return false;
    const Vec3 target = Vec3(from[0], from[1], from[2]) + step;
    float result[3];
    dtPolyRef visited[16];
    int nvisited = 0;
    q->moveAlongSurface(ref, from, &target.x, &filter, result, visited, &nvisited, 16);
    float h = result[1];
    // Detour does not fit the result of moveAlongSurface to the surface height, so the height
    // comes from the last polygon visited; if that query fails, the result's own y stays.
    if (nvisited > 0) q->getPolyHeight(visited[nvisited - 1], result, &h);
    m_Position = Vec3(result[0], h, result[2]);
    return true;
}

// Changes only m_Position; the object follows in a later Step. On the mesh, the height of p is
// ignored.
void NavAgent::SetNextPosition(const Vec3& p)
{
    // Along the surface from where the agent stands, so an outside push (root motion) slides along
    // walls and ledges instead of jumping through them; off the mesh it is set down where it can.
    if (m_OnMesh && SlideBy(Vec3(p.x - m_Position.x, 0.0f, p.z - m_Position.z))) return;
    Snap(p);
}

bool NavAgent::PlaceAt(const Vec3& p)
{
    // Corners and velocity belong to the old place and would pull the agent back towards it.
    ClearPath();
    m_Velocity = Vec3(0.0f);
    const bool on = Snap(p);
    if (m_UpdatePosition) MoveObject();
    return on;
}

// m_Ground adjusts only where the object is put; m_Position stays as it was for the next mesh
// query.
void NavAgent::MoveObject() { transform().SetPosition(m_Ground ? m_Ground(m_Position) : m_Position); }

void NavAgent::ClearPath() { m_Corners.clear(); }

float NavAgent::RemainingDistance() const
{
    if (m_Corners.empty()) return 0.0f;
    float d = glm::length(m_Corners.front() - m_Position);
    // Measured along the path: from (0,0,0) through (3,0,0) to (3,0,4) it is 3 + 4 = 7, not the
    // direct 5.
    for (std::size_t i = 1; i < m_Corners.size(); ++i) d += glm::length(m_Corners[i] - m_Corners[i - 1]);
    return d;
}

// Every refusal returns before m_Destination and m_Corners are written, so the previous journey
// goes on.
bool NavAgent::GoTo(const Vec3& destination)
{
    NavSurface* s = Surface();
    dtNavMeshQuery* q = s ? s->Query() : nullptr;
    char where[96];
    std::snprintf(where, sizeof where, "(%.2f, %.2f, %.2f)", destination.x, destination.y, destination.z);
    const std::string who = "NavAgent on '" + gameObject().Name() + "': ";
    if (!q) {
        m_World.Warn(who + "no navigation mesh; destination " + where + " refused");
        return false;
    }
    dtQueryFilter filter;
    const float ext[3] = {kReach, kReachUp, kReach};
    // 0 is Detour's null reference and stays when no polygon lies within reach.
    dtPolyRef start = 0, end = 0;
    float startPos[3], endPos[3];
    q->findNearestPoly(&m_Position.x, ext, &filter, &start, startPos);
    q->findNearestPoly(&destination.x, ext, &filter, &end, endPos);
    if (!end) {
        m_World.Warn(who + "destination " + where + " is off the navigation mesh; refused");
        return false;
    }
    if (!start) {
        m_World.Warn(who + "the agent is off the navigation mesh; destination " + where + " refused");
        return false;
    }
    dtPolyRef polys[kMaxPathPolys];
    int npolys = 0;
    q->findPath(start, end, startPos, endPos, &filter, polys, &npolys, kMaxPathPolys);
    if (npolys == 0) {
        m_World.Warn(who + "no path to " + where + "; refused");
        return false;
    }
    // A partial path ends at the reachable point nearest the destination.
    if (polys[npolys - 1] != end) q->closestPointOnPoly(polys[npolys - 1], endPos, endPos, nullptr);
    float straight[kMaxCorners * 3];
    int ncorners = 0;
    q->findStraightPath(startPos, endPos, polys, npolys, straight, nullptr, nullptr, &ncorners, kMaxCorners);
    m_Destination = destination;
    m_Corners.clear();
    // Point 0 is the start itself, so it is skipped. If start and end coincide nothing remains,
    // and the end is added below so that Step still has a journey to finish.
    for (int i = 1; i < ncorners; ++i)
        m_Corners.emplace_back(straight[3 * i], straight[3 * i + 1], straight[3 * i + 2]);
    if (m_Corners.empty()) m_Corners.emplace_back(endPos[0], endPos[1], endPos[2]);
    return true;
}

void NavAgent::Step(float dt)
{
    GameObject& go = gameObject();
    const bool active = m_Enabled && !go.Destroyed() && go.ActiveInHierarchy();
    if (!active) {
        m_WasActive = false;
        return;
    }
    if (!m_WasActive) {
        // Enabled (again): start where the object stands.
        m_WasActive = true;
        ClearPath();
        m_Velocity = Vec3(0.0f);
        Snap(go.transform().Position());
        if (m_UpdatePosition) MoveObject();
    }
    // Comes after the activation above, so an agent enabled while time stands still is placed all
    // the same. The negated test also turns away a NaN.
    if (!(dt > 0.0f)) return;

    // Drop the corners already reached, all but the end.
    while (m_Corners.size() > 1 && Flat(m_Corners.front() - m_Position) < kCornerReached)
        m_Corners.erase(m_Corners.begin());

    Vec3 desired(0.0f);
    const float remaining = RemainingDistance();
    // When stopped, the desired velocity stays zero: the agent slows within its acceleration and
    // keeps its corners for later.
    if (!m_Corners.empty() && !m_Stopped) {
        Vec3 to = m_Corners.front() - m_Position;
        to.y = 0.0f;
        const float len = glm::length(to);
        // Brake to arrive at the end at rest.
        const float ahead = std::max(0.0f, remaining - m_StoppingDistance);
        // From v * v = 2 * a * d: with acceleration 8 and 1 m ahead the cap is 4 m/s, with 4 m
        // ahead it is 8.
        const float cap = m_Acceleration > 0.0f ? std::sqrt(2.0f * m_Acceleration * ahead) : m_Speed;
        if (len > 1e-6f) desired = to / len * std::min(m_Speed, cap);
    }
    Vec3 change = desired - m_Velocity;
    // Acceleration 8 and a dt of 0.02 allow a change of 0.16 m/s per step, for speeding up,
    // braking and turning alike.
    const float most = m_Acceleration * dt;
    if (glm::length(change) > most) change = glm::normalize(change) * most;
    m_Velocity += change;
    m_Velocity.y = 0.0f;
    if (glm::length(m_Velocity) > m_Speed)
        m_Velocity = m_Speed > 0.0f ? glm::normalize(m_Velocity) * m_Speed : Vec3(0.0f);

    Vec3 step = m_Velocity * dt;
    bool arrived = false;
    if (!m_Corners.empty()) {
        // With 0.6 m remaining, a stopping distance of 0.5 and a step of 0.2, only 0.1 is ahead:
        // the step is cut to 0.1 and the journey ends.
        const float ahead = remaining - m_StoppingDistance;
        if (ahead <= 1e-3f) {
            arrived = true;
            step = Vec3(0.0f);
        } else if (m_Corners.size() == 1 && glm::length(step) >= ahead && !m_Stopped) {
            // The last bit: land on the end (less the stopping distance) rather than pass it.
            Vec3 to = m_Corners.front() - m_Position;
            to.y = 0.0f;
            step = glm::length(to) > 1e-6f ? glm::normalize(to) * ahead : Vec3(0.0f);
            arrived = true;
        }
    }
    // Where SlideBy finds no mesh, the agent moves straight on at its present height.
    if (glm::length(step) > 0.0f && !SlideBy(step)) m_Position += step;
    if (arrived) {
        m_Velocity = Vec3(0.0f);
        ClearPath();
    }
    if (m_UpdateRotation && Flat(m_Velocity) > 1e-3f) {
        const float want = std::atan2(m_Velocity.x, m_Velocity.z);
        const Vec3 fwd = go.transform().Forward();
        const float have = std::atan2(fwd.x, fwd.z);
        // Brings the difference into -pi to pi, so the agent turns the short way: wanting 170
        // degrees while facing -170 gives -20, not 340.
        float turn = std::remainder(want - have, glm::two_pi<float>());
        const float most = glm::radians(m_AngularSpeed) * dt;
        turn = std::clamp(turn, -most, most);
        // Built from the yaw alone, so any tilt of the object is dropped.
        go.transform().SetRotation(glm::angleAxis(have + turn, Vec3(0, 1, 0)));
    }
    if (m_UpdatePosition) MoveObject();
}

}  // namespace eng
