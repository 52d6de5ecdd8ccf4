#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace eng {

class PhysicsWorld;
class RigidBody;
struct ColliderSlot;

// A collision shape on an object. It takes the object's layer, pose and scale; it belongs to the
// nearest RigidBody at or above its object and is static without one. Changes made in code (the
// enabled and trigger switches, the layer, the pose, the scale, the shape's fields) count from the
// next physics step or query.
class Collider : public Component {
public:
    enum class Shape { Box, Sphere, Capsule, Mesh };

    ~Collider() override;

    Shape ShapeKind() const { return m_Shape; }
    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    bool IsTrigger() const { return m_Trigger; }
    void SetTrigger(bool trigger);
    // Centre of the shape in the object's local space (scaled with it).
    const Vec3& Center() const { return m_Center; }
    void SetCenter(const Vec3& center);

    // Enabled, its object active in the hierarchy and not being destroyed: it takes part.
    bool IsActive() const;
    // The body this collider moves with as of the last step or query; nullptr when static.
    RigidBody* AttachedRigidBody() const;
    // The point of the collider nearest to a world point (the point itself when inside), from the
    // pose of the last step or query.
    Vec3 ClosestPoint(const Vec3& world) const;

protected:
    Collider(GameObject& owner, Shape shape);
    // The shape's fields changed: it is rebuilt at the next step or query.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    PhysicsWorld& m_World;
    ColliderSlot* m_Slot = nullptr;
    Shape m_Shape;
    Vec3 m_Center{0.0f};
    bool m_Enabled = true;
    bool m_Trigger = false;
};

}  // namespace eng
