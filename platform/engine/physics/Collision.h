#pragma once
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/WeakRef.h"

namespace eng {

class Collider;
class RigidBody;

struct ContactPoint {
    Vec3 Point{0.0f};
    Vec3 Normal{0.0f};        // pointing from the other collider towards this one
    float Separation = 0.0f;  // negative while the two overlap
};

// What a contact callback hears, seen from one side: the other collider and its body (either may
// already be gone in an End), the touching points, and the velocity of this side relative to the other.
struct Collision {
    WeakRef<eng::Collider> Self;
    WeakRef<eng::Collider> Other;
    WeakRef<RigidBody> OtherBody;
    std::vector<ContactPoint> Points;
    Vec3 RelativeVelocity{0.0f};
};

// A trigger overlap seen from one side.
struct Overlap {
    WeakRef<eng::Collider> Self;
    WeakRef<eng::Collider> Other;
    WeakRef<RigidBody> OtherBody;
};

// Behaviours that want physics callbacks derive from this too. They hear them for the colliders of
// their object and, for a body, of every collider the body owns. Callbacks run after the physics
// step; what they change counts from the next step.
class PhysicsListener {
public:
    virtual ~PhysicsListener() = default;
    virtual void OnContactBegin(const Collision& /*collision*/) {}
    virtual void OnContactStay(const Collision& /*collision*/) {}
    virtual void OnContactEnd(const Collision& /*collision*/) {}
    virtual void OnOverlapBegin(const Overlap& /*overlap*/) {}
    virtual void OnOverlapStay(const Overlap& /*overlap*/) {}
    virtual void OnOverlapEnd(const Overlap& /*overlap*/) {}
};

}  // namespace eng
