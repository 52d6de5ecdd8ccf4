/*
 * Stores the settings of a joint and works out where its anchor lies on the connected side. Each
 * public setter ends in Changed, which marks the slot and the world dirty instead of altering the
 * simulation on the spot. Changing the connected side, the axes or their space also clears
 * haveRest in the slot, while motions, limits and anchors leave it as it is.
 */
#include "platform/engine/physics/Joint.h"

#include "platform/engine/Engine.h"
#include "platform/engine/physics/PhysicsSlots.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/physics/Pose.h"
#include "platform/engine/physics/RigidBody.h"

namespace eng {

Joint::Joint(GameObject& owner) : Component(owner), m_World(owner.engine().Physics()) { m_World.Add(*this); }

Joint::~Joint() { m_World.Remove(*this); }

void Joint::Changed()
{
    if (m_Slot) m_Slot->dirty = true;
    m_World.m_Dirty = true;
}

// Takes the anchor to world space, then into the connected body's local space by undoing position,
// rotation and scale in turn. With the anchor at world (5, 0, 0) and an unrotated body at (1, 0,
// 0) of scale 2, the result is (2, 0, 0).
void Joint::ConfigureConnectedAnchor()
{
    m_ConnectedAnchorPending = false;
    if (!m_AutoConnectedAnchor) return;
    const Vec3 world = physics::WorldPose(transform()).Apply(m_Anchor);
    RigidBody* other = ConnectedBody();
    if (!other) {
        m_ConnectedAnchor = world;
        return;
    }
    const physics::Pose p = physics::WorldPose(other->transform());
    Vec3 local = glm::inverse(p.Rotation) * (world - p.Position);
    // A scale of zero cannot be undone, so that coordinate becomes 0 instead of an infinity or
    // NaN.
    for (int i = 0; i < 3; ++i) local[i] = p.Scale[i] != 0.0f ? local[i] / p.Scale[i] : 0.0f;
    m_ConnectedAnchor = local;
}

RigidBody* Joint::ConnectedBody() const
{
    // A body set directly wins; otherwise the object is asked on each call, so a body it gains
    // later is found.
    if (RigidBody* b = m_Connected.Get()) return b;
    GameObject* go = m_ConnectedObject.Get();
    return go ? go->GetComponent<RigidBody>() : nullptr;
}

void Joint::SetConnectedObject(GameObject* object)
{
    m_ConnectedObject = object;
    m_Connected.Reset();
    m_ConnectedAnchorPending = true;
    if (m_Slot) m_Slot->haveRest = false;
    Changed();
}

void Joint::SetConnectedBody(RigidBody* body)
{
    m_Connected = body;
    m_ConnectedObject.Reset();
    m_ConnectedAnchorPending = true;
    if (m_Slot) m_Slot->haveRest = false;
    Changed();
}

void Joint::SetAnchor(const Vec3& anchor)
{
    m_Anchor = anchor;
    ConfigureConnectedAnchor();
    Changed();
}

void Joint::SetConnectedAnchor(const Vec3& anchor)
{
    m_ConnectedAnchor = anchor;
    // Dropping the pending flag keeps a recomputation still due from a new connection from
    // replacing this value.
    m_ConnectedAnchorPending = false;
    Changed();
}

void Joint::SetAutoConfigureConnectedAnchor(bool on)
{
    m_AutoConnectedAnchor = on;
    if (on) ConfigureConnectedAnchor();
    Changed();
}

void Joint::SetAxes(const Vec3& axis, const Vec3& secondaryAxis)
{
    m_Axis = axis;
    m_SecondaryAxis = secondaryAxis;
    if (m_Slot) m_Slot->haveRest = false;
    Changed();
}

void Joint::SetConfiguredInWorldSpace(bool on)
{
    m_WorldSpace = on;
    if (m_Slot) m_Slot->haveRest = false;
    Changed();
}

void Joint::SetLinearMotion(int axis, Motion motion)
{
    m_Linear[Clamp(axis)] = motion;
    Changed();
}

void Joint::SetAngularMotion(int axis, Motion motion)
{
    m_Angular[Clamp(axis)] = motion;
    Changed();
}

void Joint::SetLinearMotions(Motion x, Motion y, Motion z)
{
    m_Linear = {x, y, z};
    Changed();
}

void Joint::SetAngularMotions(Motion x, Motion y, Motion z)
{
    m_Angular = {x, y, z};
    Changed();
}

void Joint::SetLinearLimit(float metres)
{
    m_LinearLimit = metres < 0.0f ? -metres : metres;
    Changed();
}

void Joint::SetAngularLimits(float lowX, float highX, float y, float z)
{
    m_LowX = lowX;
    m_HighX = highX;
    m_LimitY = y;
    m_LimitZ = z;
    Changed();
}

void Joint::SetEnableCollision(bool on)
{
    m_EnableCollision = on;
    Changed();
}

}  // namespace eng
