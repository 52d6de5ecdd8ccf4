#pragma once
// What the physics world keeps per collider, body and joint beside the Bullet objects. Internal to
// the world's sources.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Math.h"

namespace eng {

class Collider;
class Joint;
class RigidBody;
struct BodySlot;

// The Bullet shape of one mesh, unscaled, built once and shared by every collider naming the mesh.
struct SharedMeshShape {
    std::vector<float> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> array;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
};

namespace SlotKind {
constexpr int kCollider = 1;  // Bullet user index of a collider's own object
constexpr int kBody = 2;      // of a body's
}  // namespace SlotKind

struct ColliderSlot {
    Collider* collider = nullptr;
    std::uint64_t seq = 0;      // creation order in the world
    BodySlot* owner = nullptr;  // nearest body at or above, as of the last hierarchy change
    BodySlot* body = nullptr;   // the body it is in Bullet with
    bool inBullet = false;
    bool asChild = false;  // a part of its body's shape (else its own object: static, or a body's trigger)
    bool forceReadd = false;
    bool shapeDirty = true;
    bool stampKnown = false;
    std::uint64_t stamp = 0;
    std::uint64_t relStamp = 0;  // below the body's object
    int layer = -1;
    bool trigger = false;
    Vec3 scale{1.0f};
    // Shape measures, scaled, in the shape's frame.
    Vec3 halfExtents{0.0f};
    float radius = 0.0f;
    float halfSegment = 0.0f;
    int axis = 1;
    Vec3 meshLow{0.0f}, meshHigh{0.0f};
    std::vector<float> meshVertices;
    std::vector<int> meshIndices;
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;
    std::shared_ptr<const SharedMeshShape> sharedMesh;  // outlives `shape`, which scales it
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;
};

struct BodySlot {
    struct Pushes {
        Vec3 force{0.0f}, torque{0.0f}, impulse{0.0f}, torqueImpulse{0.0f};
        std::optional<Vec3> velocity, angularVelocity;
        bool wake = false;
    };
    RigidBody* body = nullptr;
    std::uint64_t seq = 0;
    std::unique_ptr<btRigidBody> rb;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<ColliderSlot*> solids;
    Vec3 com{0.0f};  // centre of mass in the object's frame (unscaled)
    bool inBullet = false;
    bool shapeDirty = true;
    bool flagsDirty = false;
    bool stampKnown = false;
    std::uint64_t stamp = 0;
    bool kinematic = false;
    bool gravity = true;
    float mass = 1.0f;
    int generation = 0;  // grows each time it joins Bullet; joints re-form then
    int depth = 0;
    Vec3 velocityBefore{0.0f};  // as the step began: contacts report the speed they met at
    Pushes pending;
};

struct JointSlot {
    Joint* joint = nullptr;
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
    BodySlot* a = nullptr;
    BodySlot* b = nullptr;
    int genA = -1, genB = -1;
    bool dirty = true;
    bool haveRest = false;
    Quat rest{1.0f, 0.0f, 0.0f, 0.0f};  // the connected frame's rotation in the connected body (or world)
};

}  // namespace eng
