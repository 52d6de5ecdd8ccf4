#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace eng {

class PhysicsWorld;
struct BodySlot;

// How a push is given: a force acts over the next step (velocity change = force / mass x step), an
// impulse changes the velocity at once (velocity change = impulse / mass).
enum class ForceMode { Force, Impulse };

// Makes its object, and the colliders at or below it that have no nearer body, move under physics.
// A kinematic body follows its transform; a dynamic one writes its world pose back after each step,
// and when code sets its transform between steps it is moved there, velocity kept. Velocity writes,
// forces and torques are applied at the next step; each wakes the body.
class RigidBody : public Component {
public:
    static constexpr const char* TypeName = "RigidBody";
    explicit RigidBody(GameObject& owner);
    ~RigidBody() override;

    float Mass() const { return m_Mass; }
    void SetMass(float mass);  // > 0
    // Velocity lost per second of its value (0 none); angular drag likewise for the spin.
    float Drag() const { return m_Drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return m_AngularDrag; }
    void SetAngularDrag(float drag);
    bool UseGravity() const { return m_UseGravity; }
    void SetUseGravity(bool use);
    bool IsKinematic() const { return m_Kinematic; }
    void SetKinematic(bool kinematic);

    // World velocities (m/s, rad/s about world axes). A value written is what the body reads and
    // continues from at the next step; a kinematic body keeps none.
    Vec3 Velocity() const;
    void SetVelocity(const Vec3& v);
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(const Vec3& w);
    // The object's world position (the transform's), and a move there.
    Vec3 Position() const;
    void SetPosition(const Vec3& p);

    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    // A push away from a blast centre: force x (1 - d / radius), d from the centre to the nearest
    // point of the body's colliders; full force at radius 0, none beyond the radius. It points from
    // the centre, lowered by upwardModifier, to the centre of mass and turns nothing.
    void AddBlastForce(float force, const Vec3& centre, float radius, float upwardModifier = 0.0f,
                       ForceMode mode = ForceMode::Force);

    // What the next step applies: the force (or impulse) and the torque (or torque impulse) added
    // since the last one, summed; zero once a step has taken them.
    Vec3 PendingForce(ForceMode mode = ForceMode::Force) const;
    Vec3 PendingTorque(ForceMode mode = ForceMode::Force) const;

    bool IsSleeping() const;
    void WakeUp();

private:
    friend class PhysicsWorld;
    PhysicsWorld& m_World;
    BodySlot* m_Slot = nullptr;
    float m_Mass = 1.0f;
    float m_Drag = 0.0f;
    float m_AngularDrag = 0.05f;
    bool m_UseGravity = true;
    bool m_Kinematic = false;
};

}  // namespace eng
