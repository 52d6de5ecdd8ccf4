#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/engine/Layers.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ray.h"
#include "platform/engine/WeakRef.h"
#include "platform/engine/physics/RaycastHit.h"

namespace eng {

class Collider;
class GameObject;
class Joint;
class RigidBody;
struct BodySlot;
struct ColliderSlot;
struct SharedMeshShape;
struct JointSlot;
struct BulletParts;

// The engine's one physics world on Bullet. Colliders, bodies and joints join it as they are made
// and leave as they are destroyed; it costs nothing while none exists.
//
// Each fixed step: the world takes every change made since (poses, switches, layers, shapes),
// applies the pushes given, advances one step, writes the moved bodies' poses back to their objects
// (parents first) and then calls the listeners: contact callbacks where a dynamic body touches
// anything, overlap callbacks where a trigger meets a collider with a body on one side. Every Begin
// is followed by Stay each step and one End, also when a side is disabled, deactivated or destroyed.
//
// Queries take the same changes first, so a cast made in Update sees this frame's positions. The
// all-hit queries report each collider once, at its first contact, nearest first (ties in the order
// the colliders were made), so two equal worlds answer alike. Main thread only.
class PhysicsWorld {
public:
    PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld();

    Vec3 Gravity() const { return m_Gravity; }
    void SetGravity(const Vec3& g);

    // Which pairs of layers meet, in steps and in callbacks (every pair by default). Queries go by
    // their mask alone.
    bool LayersCollide(int a, int b) const;
    void SetLayersCollide(int a, int b, bool collide);

    // Meshes whose physics shape colliders share, as of the last step or query.
    std::size_t SharedMeshShapeCount() const;

    // A ray's direction need not be of unit length.
    std::optional<RaycastHit> CastRay(const Ray& ray, float maxDistance, LayerMask mask, Triggers triggers);
    std::vector<RaycastHit> CastRayAll(const Ray& ray, float maxDistance, LayerMask mask, Triggers triggers);
    // A sphere of `radius` swept along the ray. A collider the sphere already touches at the origin
    // is hit at distance 0 at the origin, its normal against the direction.
    std::vector<RaycastHit> CastSphereAll(const Ray& ray, float radius, float maxDistance, LayerMask mask,
                                          Triggers triggers);

    // One step of `dt` seconds with its callbacks; the engine calls it after the fixed updates.
    void Step(float dt);
    // Takes the changes made since the last step or query (queries call it themselves).
    void Sync();
    // Something to simulate: a collider, body or joint exists.
    bool Idle() const { return m_Colliders.empty() && m_Bodies.empty() && m_Joints.empty(); }

private:
    friend class Collider;
    friend class RigidBody;
    friend class Joint;
    friend struct BulletParts;
    struct PairKey {
        std::uint64_t a, b;  // sequence numbers of the two colliders, a < b
        friend auto operator<=>(const PairKey&, const PairKey&) = default;
    };
    struct PairState;

    void Add(Collider& c);
    void Remove(Collider& c);
    void Add(RigidBody& b);
    void Remove(RigidBody& b);
    void Add(Joint& j);
    void Remove(Joint& j);

    void SyncCollider(ColliderSlot& c, bool hierarchyChanged);
    void SyncBody(BodySlot& b);
    void SyncJoint(JointSlot& j);
    void RebuildBodyShape(BodySlot& b);
    void DetachFromBullet(ColliderSlot& c);
    void AddBodyToBullet(BodySlot& b);
    void RemoveBodyFromBullet(BodySlot& b);
    void RemoveJointFromBullet(JointSlot& j);
    void ApplyPushes(BodySlot& b, float dt);
    void WriteBack();
    void CollectAndDispatch();
    Vec3 ClosestPoint(const ColliderSlot& c, const Vec3& world) const;
    void BlastForce(BodySlot& b, float force, const Vec3& centre, float radius, float upward, bool impulse);
    void SortBodies();
    Collider* ColliderOfHit(const void* object, int childIndex) const;
    bool Accepts(const ColliderSlot& c, LayerMask mask, Triggers triggers) const;

    std::unique_ptr<BulletParts> m_Bullet;
    Vec3 m_Gravity{0.0f, -9.81f, 0.0f};
    std::array<LayerMask, Layers::kCount> m_LayerCollisions;
    std::vector<std::unique_ptr<ColliderSlot>> m_Colliders;  // creation order
    std::vector<std::unique_ptr<BodySlot>> m_Bodies;
    std::vector<std::unique_ptr<JointSlot>> m_Joints;
    // The shapes of the meshes colliders name, by the mesh's id and version, while one uses them.
    std::map<std::pair<std::uint64_t, std::uint64_t>, std::weak_ptr<const SharedMeshShape>> m_MeshShapes;
    std::vector<BodySlot*> m_DynamicOrder;  // parents before children
    std::map<PairKey, std::unique_ptr<PairState>> m_Pairs;
    std::uint64_t m_NextSeq = 1;
    std::uint64_t m_HierarchySeen = 0;
    bool m_BodiesChanged = true;
    bool m_OrderDirty = true;
    bool m_InStep = false;
    // Something changed that transform stamps do not show (a switch, a member, a shape).
    bool m_Dirty = true;
    std::uint64_t m_SyncedStamp = 0;
};

}  // namespace eng
