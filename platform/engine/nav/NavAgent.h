#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace eng {

class NavSurface;
class NavWorld;

// Walks its object over a NavSurface's mesh. Agents step once a frame after Update and the timers,
// before the animators, on game time (game speed 0 freezes them). The speed caps the velocity, so
// speed 0 halts at once; the acceleration limits how fast the velocity changes. On arrival (within
// the stopping distance of the last corner) the velocity is exactly zero and the path is cleared.
// With position updates off the agent moves only its own next position, never the transform:
// whoever drives the object writes back the next position and velocity it goes on from.
// The mesh lies up to a cell or so above the surface it is built from; an object whose feet must meet
// that surface is given a ground look-up, and the agent sets it down where the look-up says while
// its own position, path and route stay on the mesh.
class NavAgent : public Component {
public:
    static constexpr const char* TypeName = "NavAgent";

    explicit NavAgent(GameObject& owner);
    ~NavAgent() override;

    // On (again): the agent snaps to the mesh where its object stands.
    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled) { m_Enabled = enabled; }

    float Speed() const { return m_Speed; }
    void SetSpeed(float metresPerSecond);
    float Acceleration() const { return m_Acceleration; }
    void SetAcceleration(float metresPerSecond2);
    float AngularSpeed() const { return m_AngularSpeed; }
    void SetAngularSpeed(float degreesPerSecond);
    float StoppingDistance() const { return m_StoppingDistance; }
    void SetStoppingDistance(float metres);
    float Radius() const { return m_Radius; }
    void SetRadius(float metres);
    float Height() const { return m_Height; }
    void SetHeight(float metres);
    bool UpdatePosition() const { return m_UpdatePosition; }
    void SetUpdatePosition(bool on) { m_UpdatePosition = on; }
    bool UpdateRotation() const { return m_UpdateRotation; }
    void SetUpdateRotation(bool on) { m_UpdateRotation = on; }
    bool UpdateUpAxis() const { return m_UpdateUpAxis; }
    void SetUpdateUpAxis(bool on) { m_UpdateUpAxis = on; }
    // Where the object stands for a point of the mesh; none: on the mesh itself.
    using GroundLookup = std::function<Vec3(const Vec3& onMesh)>;
    void SetGround(GroundLookup ground) { m_Ground = std::move(ground); }

    // A path to the point nearest the destination on the mesh, found at once. False, with one
    // warning, when the destination is off the mesh or the agent is not on it; the old path is kept.
    bool GoTo(const Vec3& destination);
    bool HasPath() const { return !m_Corners.empty(); }
    void ClearPath();
    const Vec3& Destination() const { return m_Destination; }
    // Stopped: brakes to a halt and keeps the path.
    bool IsStopped() const { return m_Stopped; }
    void SetStopped(bool stopped) { m_Stopped = stopped; }
    // Along the corners still ahead; 0 without a path.
    float RemainingDistance() const;

    const Vec3& NextPosition() const { return m_Position; }
    void SetNextPosition(const Vec3& p);
    const Vec3& Velocity() const { return m_Velocity; }
    void SetVelocity(const Vec3& v) { m_Velocity = v; }
    // Moves the agent (and, with position updates, its object) to the mesh at `p`; clears the path.
    bool PlaceAt(const Vec3& p);
    bool IsOnMesh() const { return m_OnMesh; }

private:
    friend class NavWorld;
    void Step(float dt);
    bool Snap(const Vec3& p);
    // Moves the agent by the step along the surface from the ground nearest it; false off the mesh.
    bool SlideBy(const Vec3& step);
    NavSurface* Surface() const;
    // Writes the agent's position to the transform, set down on the ground when there is a look-up.
    void MoveObject();

    NavWorld& m_World;
    bool m_Enabled = true;
    bool m_WasActive = false;
    bool m_OnMesh = false;
    float m_Speed = 3.5f;
    float m_Acceleration = 8.0f;
    float m_AngularSpeed = 120.0f;
    float m_StoppingDistance = 0.0f;
    float m_Radius = 0.5f;
    float m_Height = 2.0f;
    bool m_UpdatePosition = true;
    bool m_UpdateRotation = true;
    bool m_UpdateUpAxis = true;
    bool m_Stopped = false;
    Vec3 m_Position{0.0f};
    Vec3 m_Velocity{0.0f};
    Vec3 m_Destination{0.0f};
    std::vector<Vec3> m_Corners;  // still ahead, the last one the end of the path
    GroundLookup m_Ground;
};

}  // namespace eng
