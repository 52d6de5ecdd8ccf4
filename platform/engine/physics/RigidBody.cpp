/*
 * Holds the state of a simulated body and queues what game code asks of it, so that Bullet is read
 * here but not written. Velocities, pushes and wake requests wait in the slot's pending record,
 * while a changed mass, gravity switch or kinematic switch marks the world dirty for its next
 * sync. Without a slot, setters of motion do nothing and getters answer zero or false.
 */
#include "platform/engine/physics/RigidBody.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/PhysicsSlots.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/physics/RaycastHit.h"

namespace eng {

namespace {
Vec3 Glm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
}  // namespace

RigidBody::RigidBody(GameObject& owner) : Component(owner), m_World(owner.engine().Physics()) { m_World.Add(*this); }

RigidBody::~RigidBody() { m_World.Remove(*this); }

void RigidBody::SetMass(float mass)
{
    // Zero, negative and NaN masses fail this test and leave the previous mass in force.
    if (mass > 0.0f) m_Mass = mass;
    m_World.m_Dirty = true;
}

// Clamped at zero: -0.5 is stored as 0.
void RigidBody::SetDrag(float drag) { m_Drag = std::max(0.0f, drag); }
void RigidBody::SetAngularDrag(float drag) { m_AngularDrag = std::max(0.0f, drag); }
void RigidBody::SetUseGravity(bool use)
{
    m_UseGravity = use;
    m_World.m_Dirty = true;
}

void RigidBody::SetKinematic(bool kinematic)
{
    // Setting the same value again must not wake a sleeping body.
    if (kinematic == m_Kinematic) return;
    m_Kinematic = kinematic;
    m_World.m_Dirty = true;
    if (m_Slot) m_Slot->pending.wake = true;
}

Vec3 RigidBody::Velocity() const
{
    if (!m_Slot) return Vec3(0.0f);
    // A velocity set since the last step wins over Bullet's, so a caller reads back what it has
    // just set, even on a kinematic body.
    if (m_Slot->pending.velocity) return *m_Slot->pending.velocity;
    return m_Slot->inBullet && !m_Slot->kinematic ? Glm(m_Slot->rb->getLinearVelocity()) : Vec3(0.0f);
}

void RigidBody::SetVelocity(const Vec3& v)
{
    // Replaces any earlier pending value, whereas forces add up.
    if (m_Slot) m_Slot->pending.velocity = v;
}

Vec3 RigidBody::AngularVelocity() const
{
    if (!m_Slot) return Vec3(0.0f);
    if (m_Slot->pending.angularVelocity) return *m_Slot->pending.angularVelocity;
    return m_Slot->inBullet && !m_Slot->kinematic ? Glm(m_Slot->rb->getAngularVelocity()) : Vec3(0.0f);
}

void RigidBody::SetAngularVelocity(const Vec3& w)
{
    if (m_Slot) m_Slot->pending.angularVelocity = w;
}

Vec3 RigidBody::Position() const { return transform().Position(); }

// Moves the transform only; the world picks the new pose up at its next step or query.
void RigidBody::SetPosition(const Vec3& p) { transform().SetPosition(p); }

// Pushes of one mode sum until applied: forces of 3 and 4 along x leave 7 pending.
void RigidBody::AddForce(const Vec3& force, ForceMode mode)
{
    if (!m_Slot) return;
    (mode == ForceMode::Impulse ? m_Slot->pending.impulse : m_Slot->pending.force) += force;
    m_Slot->pending.wake = true;
}

void RigidBody::AddTorque(const Vec3& torque, ForceMode mode)
{
    if (!m_Slot) return;
    (mode == ForceMode::Impulse ? m_Slot->pending.torqueImpulse : m_Slot->pending.torque) += torque;
    m_Slot->pending.wake = true;
}

void RigidBody::AddBlastForce(float force, const Vec3& centre, float radius, float upwardModifier, ForceMode mode)
{
    if (m_Slot) m_World.BlastForce(*m_Slot, force, centre, radius, upwardModifier, mode == ForceMode::Impulse);
}

Vec3 RigidBody::PendingForce(ForceMode mode) const
{
    if (!m_Slot) return Vec3{0.0f};
    return mode == ForceMode::Impulse ? m_Slot->pending.impulse : m_Slot->pending.force;
}

Vec3 RigidBody::PendingTorque(ForceMode mode) const
{
    if (!m_Slot) return Vec3{0.0f};
    return mode == ForceMode::Impulse ? m_Slot->pending.torqueImpulse : m_Slot->pending.torque;
}

bool RigidBody::IsSleeping() const
{
    // Reads Bullet's state alone, so a body can still report sleeping just after WakeUp().
    return m_Slot && m_Slot->inBullet && !m_Slot->kinematic && !m_Slot->rb->isActive();
}

void RigidBody::WakeUp()
{
    if (m_Slot) m_Slot->pending.wake = true;
}

Transform* RaycastHit::GetTransform() const
{
    Collider* c = GetCollider();
    return c ? &c->transform() : nullptr;
}

// Null has two meanings here: the collider is gone, or it has no body attached.
RigidBody* RaycastHit::GetRigidBody() const
{
    Collider* c = GetCollider();
    return c ? c->AttachedRigidBody() : nullptr;
}

}  // namespace eng
