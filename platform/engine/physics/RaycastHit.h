#pragma once
#include "platform/engine/Math.h"
#include "platform/engine/WeakRef.h"

namespace eng {

class Collider;
class RigidBody;
class Transform;

// Whether a query meets trigger colliders. Every query names it.
enum class Triggers { Include, Ignore };

// One hit of a ray or sphere cast. Hits outlive their frame (stored aim hits, a target's last hit),
// so the collider is held by a reference that reads null once the collider is destroyed.
struct RaycastHit {
    WeakRef<eng::Collider> ColliderRef;
    Vec3 Point{0.0f};       // on the collider's surface, world space
    Vec3 Normal{0.0f};      // of the surface at the point, world space
    float Distance = 0.0f;  // along the ray: origin to the point for a ray, to the sphere's centre for a sweep

    // nullptr for an empty hit or once the collider is gone.
    eng::Collider* GetCollider() const { return ColliderRef.Get(); }
    Transform* GetTransform() const;
    RigidBody* GetRigidBody() const;
};

}  // namespace eng
