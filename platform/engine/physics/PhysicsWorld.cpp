/*
 * Keeps a Bullet world matched to the engine's scene objects, steps it, and turns the results into
 * transforms, listener calls and query hits. The world owns a slot for every collider, body and
 * joint, and the component's m_Slot points back at it. Sync carries scene changes into Bullet in
 * the order colliders, bodies, joints, since a later stage reads what an earlier one left behind.
 * Step runs Sync, the pending pushes, one Bullet step, the write-back of poses and last the
 * listener calls. Ray and sphere casts also run Sync first, so they see the scene as it stands.
 */
#include "platform/engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <limits>
#include <map>
#include <span>
#include <cmath>
#include <unordered_map>

#include "platform/engine/GameObject.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/Collision.h"
#include "platform/engine/physics/Joint.h"
#include "platform/engine/physics/MeshCollider.h"
#include "platform/engine/physics/PhysicsSlots.h"
#include "platform/engine/physics/Pose.h"
#include "platform/engine/physics/RigidBody.h"
#include "platform/engine/physics/SphereCollider.h"

namespace eng {

using physics::Pose;
using physics::WorldPose;

namespace {

// A contact point counts as touching within this gap, as resting bodies hover by a hair.
constexpr float kTouchGap = 0.01f;
// Floor for half extents and radii after scaling, so a zero size or a zero scale still gives
// Bullet a shape with some volume.
constexpr float kMinExtent = 1e-4f;

btVector3 Bt(const Vec3& v) { return {v.x, v.y, v.z}; }
Vec3 Glm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion Bt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
// The engine's quaternion constructor takes w first while Bullet's takes it last, so the order
// differs between these two helpers.
Quat Glm(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
btTransform Bt(const Vec3& p, const Quat& q) { return btTransform(Bt(q), Bt(p)); }

float MaxAbs(float a, float b) { return std::max(std::abs(a), std::abs(b)); }

// The newest transform stamp on the chain from `t` up to, not including, `stop`.
std::uint64_t StampBelow(const Transform* t, const Transform* stop)
{
    // The result is 0 when `t` is `stop` itself. The version of `stop` is left out on purpose:
    // moving a whole body leaves the value unchanged, while moving a transform between the
    // collider and its body raises it, which is the case where the body's shape has to be rebuilt.
    std::uint64_t newest = 0;
    for (; t && t != stop; t = t->Parent()) newest = std::max(newest, t->Version());
    return newest;
}

}  // namespace

// Everything Bullet needs, built once per world.
struct BulletParts : btOverlapFilterCallback {
    explicit BulletParts(PhysicsWorld& w) : owner(w)
    {
        // The filter has to be in place before the first object is added, as Bullet asks it when a
        // pair is found and not again while that pair lasts.
        world.getPairCache()->setOverlapFilterCallback(this);
        // Bullet then refreshes bounding boxes for active objects alone. Whatever Sync moves by
        // hand therefore needs its own updateSingleAabb call, or the broadphase would keep looking
        // for it in the old place.
        world.setForceUpdateAllAabbs(false);
    }
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;

    PhysicsWorld& owner;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Declared after the four parts it is built from, since it keeps their addresses: they must be
    // constructed before it and destroyed after it.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    btEmptyShape empty;
};

// Memory of one touching pair of colliders from step to step. The references are weak because a
// collider, body or object may be destroyed while the pair is still listed, and its end must still
// be reported to the side that remains.
struct PhysicsWorld::PairState {
    bool overlap = false;
    bool seen = false;
    bool begun = false;
    WeakRef<Collider> a, b;
    WeakRef<RigidBody> bodyA, bodyB;
    WeakRef<GameObject> objA, objB, bodyObjA, bodyObjB;
    std::vector<ContactPoint> points;  // from a's side
    Vec3 relative{0.0f};               // a's velocity less b's
};

namespace {

// How one side of a broadphase pair looks to the filter.
struct Side {
    const BodySlot* body = nullptr;
    bool dynamic = false;
    bool trigger = false;
    LayerMask layers = 0;
};

// Reads a Bullet object back through its user index and pointer. A collider's own object is never
// dynamic, even when it is the trigger of a moving body. A body reports the union of its parts'
// layers, so a body without solid parts has mask 0 and pairs with nothing.
Side SideOf(const btCollisionObject* o)
{
    Side s;
    if (o->getUserIndex() == SlotKind::kCollider) {
        const auto* c = static_cast<const ColliderSlot*>(o->getUserPointer());
        s.body = c->body;
        s.trigger = c->trigger;
        s.layers = Layers::MaskOf(c->layer);
    } else if (o->getUserIndex() == SlotKind::kBody) {
        const auto* b = static_cast<const BodySlot*>(o->getUserPointer());
        s.body = b;
        s.dynamic = !b->kinematic;
        for (const ColliderSlot* c : b->solids) s.layers |= Layers::MaskOf(c->layer);
    }
    return s;
}

}  // namespace

// Decides whether two overlapping bounding boxes become a pair at all. It reads the slots as last
// synced, so a change to a layer, trigger flag or body must take the object out of Bullet and add
// it again to be judged anew.
bool BulletParts::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const
{
    const Side s0 = SideOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
    const Side s1 = SideOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
    if (s0.body && s0.body == s1.body) return false;  // parts of one body
    if (s0.trigger || s1.trigger) {
        if (!s0.body && !s1.body) return false;  // a trigger meets only what has a body
    } else if (!s0.dynamic && !s1.dynamic) {
        return false;  // static and kinematic things never push each other
    }
    // One shared colliding layer is enough. With s0 on layers 1 and 2 and s1 on layer 5, the pair
    // passes if row 1 or row 2 of the table has bit 5 set. Checking from one side suffices because
    // SetLayersCollide keeps the table symmetric.
    for (int l = 0; l < Layers::kCount; ++l)
        if ((s0.layers & Layers::MaskOf(l)) && (owner.m_LayerCollisions[l] & s1.layers)) return true;
    return false;
}

PhysicsWorld::PhysicsWorld()
{
    // Every layer starts out colliding with every other.
    m_LayerCollisions.fill(~LayerMask{0});
    m_Bullet = std::make_unique<BulletParts>(*this);
    m_Bullet->world.setGravity(Bt(m_Gravity));
}

// Takes everything out of Bullet while the slots and the Bullet world both still exist. Joints go
// first because constraints refer to bodies. Clearing m_Slot tells components that outlive the
// world that they no longer belong to one.
PhysicsWorld::~PhysicsWorld()
{
    for (auto& j : m_Joints) {
        RemoveJointFromBullet(*j);
        j->joint->m_Slot = nullptr;
    }
    for (auto& c : m_Colliders) {
        DetachFromBullet(*c);
        c->collider->m_Slot = nullptr;
    }
    for (auto& b : m_Bodies) {
        RemoveBodyFromBullet(*b);
        b->body->m_Slot = nullptr;
    }
}

void PhysicsWorld::SetGravity(const Vec3& g)
{
    m_Gravity = g;
    m_Bullet->world.setGravity(Bt(g));
    // Bullet's own setGravity passes the value on to bodies that are awake, so sleeping ones are
    // given it here. Bodies with gravity switched off keep their zero.
    for (auto& b : m_Bodies)
        if (b->inBullet && b->body->UseGravity()) b->rb->setGravity(Bt(g));
}

bool PhysicsWorld::LayersCollide(int a, int b) const
{
    // Also turns away -1, the layer a collider slot holds until it is first placed in Bullet.
    if (a < 0 || a >= Layers::kCount || b < 0 || b >= Layers::kCount) return false;
    return (m_LayerCollisions[a] & Layers::MaskOf(b)) != 0;
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide)
{
    if (a < 0 || a >= Layers::kCount || b < 0 || b >= Layers::kCount) return;
    // Both rows are written so that the answer does not depend on which side of a pair is asked
    // about.
    if (collide) {
        m_LayerCollisions[a] |= Layers::MaskOf(b);
        m_LayerCollisions[b] |= Layers::MaskOf(a);
    } else {
        m_LayerCollisions[a] &= ~Layers::MaskOf(b);
        m_LayerCollisions[b] &= ~Layers::MaskOf(a);
    }
    m_Dirty = true;
    // Pairs already found were let through by the old table: find them again.
    for (auto& c : m_Colliders) c->forceReadd = true;
    // Dirty flags make SyncBody remove the body and add it again, which drops its pairs and has
    // them filtered by the new table.
    for (auto& b2 : m_Bodies) b2->flagsDirty = true;
}

// ---- membership ----

void PhysicsWorld::Add(Collider& c)
{
    m_Dirty = true;
    // The slot lives on the heap, so the raw pointers to it stay valid when the vector grows or
    // other slots are erased.
    auto slot = std::make_unique<ColliderSlot>();
    slot->collider = &c;
    // Colliders and bodies draw from the same counter. The number orders the two sides of a
    // contact pair and breaks ties between equally distant hits.
    slot->seq = m_NextSeq++;
    c.m_Slot = slot.get();
    m_Colliders.push_back(std::move(slot));
    // Makes the next Sync look up the owning body of every collider, the new one included.
    m_BodiesChanged = true;
}

void PhysicsWorld::Remove(Collider& c)
{
    m_Dirty = true;
    ColliderSlot* slot = c.m_Slot;
    if (!slot) return;
    DetachFromBullet(*slot);
    c.m_Slot = nullptr;
    std::erase_if(m_Colliders, [slot](const auto& s) { return s.get() == slot; });
}

void PhysicsWorld::Add(RigidBody& b)
{
    m_Dirty = true;
    auto slot = std::make_unique<BodySlot>();
    slot->body = &b;
    slot->seq = m_NextSeq++;
    b.m_Slot = slot.get();
    m_Bodies.push_back(std::move(slot));
    m_BodiesChanged = true;
    m_OrderDirty = true;
}

// Clears what refers to the slot before freeing it: joints lose their constraint and their
// pointer, and the colliders that were with it in Bullet are detached. The `owner` pointers of
// colliders and the entries in m_DynamicOrder are not cleared here, so both flags at the end are
// needed: they make the next Sync rebuild these before they are used.
void PhysicsWorld::Remove(RigidBody& b)
{
    m_Dirty = true;
    BodySlot* slot = b.m_Slot;
    if (!slot) return;
    for (auto& j : m_Joints) {
        if (j->a == slot || j->b == slot) {
            RemoveJointFromBullet(*j);
            if (j->a == slot) j->a = nullptr;
            if (j->b == slot) j->b = nullptr;
            j->dirty = true;
        }
    }
    for (auto& c : m_Colliders)
        if (c->body == slot) DetachFromBullet(*c);
    RemoveBodyFromBullet(*slot);
    b.m_Slot = nullptr;
    std::erase_if(m_Bodies, [slot](const auto& s) { return s.get() == slot; });
    m_BodiesChanged = true;
    m_OrderDirty = true;
}

void PhysicsWorld::Add(Joint& j)
{
    m_Dirty = true;
    auto slot = std::make_unique<JointSlot>();
    slot->joint = &j;
    j.m_Slot = slot.get();
    m_Joints.push_back(std::move(slot));
}

void PhysicsWorld::Remove(Joint& j)
{
    m_Dirty = true;
    JointSlot* slot = j.m_Slot;
    if (!slot) return;
    RemoveJointFromBullet(*slot);
    j.m_Slot = nullptr;
    std::erase_if(m_Joints, [slot](const auto& s) { return s.get() == slot; });
}

// ---- shapes ----

namespace {

using MeshShapes = std::map<std::pair<std::uint64_t, std::uint64_t>, std::weak_ptr<const SharedMeshShape>>;

// The unscaled shape of a mesh, built the first time a collider names it.
std::shared_ptr<const SharedMeshShape> MeshShapeOf(const Mesh& mesh, std::span<const int> indices, MeshShapes& cache)
{
    // The version is part of the key, so an edited mesh gets a new entry while colliders still
    // using the old geometry keep theirs alive through their shared pointers.
    const auto key = std::make_pair(mesh.Id(), mesh.Version());
    if (auto known = cache[key].lock()) return known;
    // The lookup above has just inserted an empty entry for this key, which counts as expired and
    // is swept out with the dead ones. The assignment further down puts it back filled.
    std::erase_if(cache, [](const auto& entry) { return entry.second.expired(); });
    auto built = std::make_shared<SharedMeshShape>();
    built->indices.assign(indices.begin(), indices.end());
    built->vertices.reserve(mesh.VertexCount() * 3);
    for (const Vec3& p : mesh.Vertices()) built->vertices.insert(built->vertices.end(), {p.x, p.y, p.z});
    // Bullet keeps these pointers and does not copy the data. The vectors must not be resized or
    // changed from here on, which is why they are completely filled first and live in the same
    // object as the shape.
    built->array = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(built->indices.size() / 3), built->indices.data(), 3 * sizeof(int),
        static_cast<int>(mesh.VertexCount()), built->vertices.data(), 3 * sizeof(float));
    built->shape = std::make_unique<btBvhTriangleMeshShape>(built->array.get(), true);
    cache[key] = built;
    return built;
}

// Builds the shape at the collider's current scale and stores the matching measures in the slot,
// where ClosestPoint and MeshPartOfHit read them. The collider's centre offset is not part of the
// shape; it goes into the pose. A null result means there is nothing to collide with.
std::unique_ptr<btCollisionShape> MakeShape(ColliderSlot& c, MeshShapes& meshShapes)
{
    Collider& col = *c.collider;
    const Vec3 s = glm::abs(c.scale);
    switch (col.ShapeKind()) {
    case Collider::Shape::Box: {
        // Absolute values let negative sizes and mirrored scales give a proper box. Size (1, 2, 1)
        // at scale (2, 1, 1) gives half extents (1, 1, 0.5).
        const Vec3 half = glm::max(glm::abs(static_cast<BoxCollider&>(col).Size()) * s * 0.5f, Vec3(kMinExtent));
        c.halfExtents = half;
        auto box = std::make_unique<btBoxShape>(Bt(half));
        // Keep the corners where they are: a margin larger than the box would round it off.
        box->setMargin(std::min({0.04f, half.x, half.y, half.z}));
        return box;
    }
    case Collider::Shape::Sphere: {
        // A sphere cannot be stretched, so the largest axis scale wins: radius 0.5 at scale (1, 3,
        // 2) becomes 1.5.
        const float r = std::max(static_cast<SphereCollider&>(col).Radius() * std::max({s.x, s.y, s.z}), kMinExtent);
        c.radius = r;
        return std::make_unique<btSphereShape>(r);
    }
    case Collider::Shape::Capsule: {
        auto& cap = static_cast<CapsuleCollider&>(col);
        const int axis = static_cast<int>(cap.Direction());
        // The radius follows the larger scale of the two axes across the capsule, the height
        // follows the scale along it.
        const float across = axis == 0 ? MaxAbs(s.y, s.z) : axis == 1 ? MaxAbs(s.x, s.z) : MaxAbs(s.x, s.y);
        const float r = std::max(cap.Radius() * across, kMinExtent);
        const float h = std::abs(cap.Height() * s[axis]);
        // Height counts the round caps, whereas Bullet wants the cylinder between them. Height 2
        // with radius 0.5 leaves a cylinder of 1 and a halfSegment of 0.5; height 0.8 with that
        // radius leaves 0, which is a sphere.
        const float cyl = std::max(0.0f, h - 2.0f * r);
        c.radius = r;
        c.halfSegment = cyl * 0.5f;
        c.axis = axis;
        if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, cyl);
        if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cyl);
        return std::make_unique<btCapsuleShape>(r, cyl);
    }
    case Collider::Shape::Mesh: {
        auto& mesh = static_cast<MeshCollider&>(col);
        c.shape.reset();  // it reads the arrays rebuilt below
        c.meshVertices.clear();
        c.meshIndices.clear();
        const auto& v = mesh.Vertices();
        const auto& idx = mesh.Indices();
        // Trailing indices that do not fill a triangle are dropped, so 7 indices give 2 triangles.
        // Triangles naming a vertex that does not exist are skipped, which means Bullet's triangle
        // numbers refer to this filtered list and not to the mesh's own.
        for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
            if (idx[i] >= v.size() || idx[i + 1] >= v.size() || idx[i + 2] >= v.size()) continue;
            for (int k = 0; k < 3; ++k) c.meshIndices.push_back(static_cast<int>(idx[i + k]));
        }
        if (c.meshIndices.empty()) return nullptr;
        c.meshVertices.reserve(v.size() * 3);
        Vec3 lo(1e30f), hi(-1e30f);
        for (const Vec3& p : v) {
            // Scaled copies are kept even when the mesh shape is shared, because MeshPartOfHit
            // tests hit points against them and the bounds serve ClosestPoint. The signed scale is
            // used, so mirroring carries through.
            const Vec3 q = p * c.scale;
            lo = glm::min(lo, q);
            hi = glm::max(hi, q);
            c.meshVertices.insert(c.meshVertices.end(), {q.x, q.y, q.z});
        }
        c.meshLow = lo;
        c.meshHigh = hi;
        c.sharedMesh.reset();
        c.meshArray.reset();
        // For a shared mesh the costly triangle tree is built once, unscaled, and each collider
        // wraps it with its own scale. A mesh belonging to this collider alone gets a tree of its
        // own, built over the scaled vertices.
        if (const std::shared_ptr<const Mesh>& shared = mesh.SharedMesh()) {
            c.sharedMesh = MeshShapeOf(*shared, c.meshIndices, meshShapes);
            return std::make_unique<btScaledBvhTriangleMeshShape>(c.sharedMesh->shape.get(), Bt(c.scale));
        }
        c.meshArray = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(c.meshIndices.size() / 3), c.meshIndices.data(), 3 * sizeof(int),
            static_cast<int>(v.size()), c.meshVertices.data(), 3 * sizeof(float));
        return std::make_unique<btBvhTriangleMeshShape>(c.meshArray.get(), true);
    }
    }
    return nullptr;
}

}  // namespace

// Counts the entries some collider still holds. Expired ones can linger in the cache until the
// next new shape is built, so the map's size would be too high.
std::size_t PhysicsWorld::SharedMeshShapeCount() const
{
    return static_cast<std::size_t>(
        std::count_if(m_MeshShapes.begin(), m_MeshShapes.end(), [](const auto& e) { return !e.second.expired(); }));
}

// ---- sync ----

void PhysicsWorld::Sync()
{
    const std::uint64_t hierarchy = Transform::HierarchyStamp();
    const bool hierarchyChanged = hierarchy != m_HierarchySeen || m_BodiesChanged;
    // Nothing moved or switched since the last sync: repeated casts in one frame cost no walk.
    if (!m_Dirty && !hierarchyChanged && Transform::LatestStamp() == m_SyncedStamp) return;
    m_HierarchySeen = hierarchy;
    m_BodiesChanged = false;
    if (hierarchyChanged) m_OrderDirty = true;
    // Colliders come first because they fill the bodies' part lists and mark shapes dirty. Bodies
    // then rebuild and may rejoin Bullet, which changes their centre of mass and generation, and
    // joints read both. Sorting comes last since adding a body to Bullet marks the order dirty.
    for (auto& c : m_Colliders) SyncCollider(*c, hierarchyChanged);
    for (auto& b : m_Bodies) SyncBody(*b);
    for (auto& j : m_Joints) SyncJoint(*j);
    if (m_OrderDirty) SortBodies();
    m_Dirty = false;
    m_SyncedStamp = Transform::LatestStamp();
}

void PhysicsWorld::SyncCollider(ColliderSlot& c, bool hierarchyChanged)
{
    Collider& col = *c.collider;
    GameObject& go = col.gameObject();
    // Walks upwards from the collider's own object and stops at the nearest registered body. The
    // result is kept between syncs, as it can change only when the hierarchy or the set of bodies
    // does.
    if (hierarchyChanged) {
        c.owner = nullptr;
        for (const Transform* t = &go.transform(); t; t = t->Parent())
            if (auto* rb = t->gameObject().GetComponent<RigidBody>(); rb && rb->m_Slot) {
                c.owner = rb->m_Slot;
                break;
            }
    }
    if (!col.IsActive()) {
        if (c.inBullet) DetachFromBullet(c);
        return;
    }
    BodySlot* body = c.owner;
    const std::uint64_t stamp = go.transform().ChainVersion();
    const bool moved = !c.stampKnown || stamp != c.stamp;
    if (moved) {
        const Pose p = WorldPose(go.transform());
        // Scale is baked into the shape, so a new scale calls for a new shape, whereas a new
        // position or rotation does not.
        if (p.Scale != c.scale) {
            c.scale = p.Scale;
            c.shapeDirty = true;
        }
    }
    const bool trigger = col.IsTrigger();
    const int layer = go.Layer();
    // Solid colliders under a body become parts of its shape. A trigger stays an object of its own
    // even there, because the flag that turns off contact response belongs to a whole Bullet
    // object and not to one part of it.
    const bool asChild = body && !trigger;
    // Detaching comes before the old shape is destroyed. For a part of a body it also marks the
    // body's shape dirty, so SyncBody later in the same Sync replaces the shape that still points
    // at the old one. The object is dropped too and is made afresh below if needed.
    if (c.shapeDirty) {
        DetachFromBullet(c);
        c.shape = MakeShape(c, m_MeshShapes);
        c.shapeDirty = false;
        if (c.object) c.object.reset();
    }
    if (!c.shape) return;  // nothing to collide with (a mesh without triangles)

    // These are the things that decide how the collider is registered and filtered. A change in
    // one of them takes it out and adds it again; a plain move is handled by the cheaper branch
    // further down.
    const bool reconfigure = !c.inBullet || c.forceReadd || body != c.body || asChild != c.asChild ||
                             layer != c.layer || trigger != c.trigger;
    auto shapePose = [&] {
        const Pose p = WorldPose(go.transform());
        return Bt(p.Apply(col.Center()), p.Rotation);
    };
    if (reconfigure) {
        DetachFromBullet(c);
        c.forceReadd = false;
        c.body = body;
        c.asChild = asChild;
        c.layer = layer;
        c.trigger = trigger;
        if (asChild) {
            body->solids.push_back(&c);
            body->shapeDirty = true;
            // Remembers the placement below the body as of now, so that a later move of the whole
            // body is not mistaken for a move of the part within it.
            c.relStamp = StampBelow(&go.transform(), &body->body->transform());
        } else {
            if (!c.object) {
                c.object = std::make_unique<btCollisionObject>();
                c.object->setUserPointer(&c);
                c.object->setUserIndex(SlotKind::kCollider);
            }
            c.object->setCollisionShape(c.shape.get());
            int flags = btCollisionObject::CF_STATIC_OBJECT;
            if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
            c.object->setCollisionFlags(flags);
            c.object->setWorldTransform(shapePose());
            m_Bullet->world.addCollisionObject(c.object.get());
        }
        c.inBullet = true;
    } else if (moved) {
        if (c.asChild) {
            // ChainVersion also changes when the body itself moves, and then the parts simply
            // follow. The body's shape is rebuilt only if something below the body moved.
            const std::uint64_t rel = StampBelow(&go.transform(), &body->body->transform());
            if (rel != c.relStamp) {
                c.relStamp = rel;
                body->shapeDirty = true;
            }
        } else {
            // This object is static to Bullet, also when it is a moving body's trigger, so its
            // pose and bounding box have to be carried along by hand.
            c.object->setWorldTransform(shapePose());
            m_Bullet->world.updateSingleAabb(c.object.get());
        }
    }
    c.stamp = stamp;
    c.stampKnown = true;
}

// Undoes either kind of registration and does nothing for a collider that is not in Bullet.
// Afterwards inBullet is false, so the next Sync of an active collider registers it from scratch.
void PhysicsWorld::DetachFromBullet(ColliderSlot& c)
{
    if (!c.inBullet) return;
    if (c.asChild && c.body) {
        std::erase(c.body->solids, &c);
        c.body->shapeDirty = true;
    } else if (c.object) {
        m_Bullet->world.removeCollisionObject(c.object.get());
    }
    c.inBullet = false;
    c.asChild = false;
    c.body = nullptr;
}

void PhysicsWorld::SyncBody(BodySlot& b)
{
    RigidBody& rb = *b.body;
    GameObject& go = rb.gameObject();
    // Pushes gathered while the object is inactive are dropped, so they do not all land at once
    // when it becomes active again.
    if (!go.ActiveInHierarchy() || go.Destroyed()) {
        if (b.inBullet) RemoveBodyFromBullet(b);
        b.pending = {};
        return;
    }
    if (!b.rb) {
        // No motion state is passed: poses go in through SyncBody and come out through WriteBack.
        // The empty shape stands in until RebuildBodyShape runs, which happens below as a new slot
        // starts with shapeDirty set.
        btRigidBody::btRigidBodyConstructionInfo info(rb.Mass(), nullptr, &m_Bullet->empty);
        b.rb = std::make_unique<btRigidBody>(info);
        b.rb->setUserPointer(&b);
        b.rb->setUserIndex(SlotKind::kBody);
        // Bullet's own damping is off because ApplyPushes applies the body's drag.
        b.rb->setDamping(0.0f, 0.0f);
        b.rb->setSleepingThresholds(0.05f, 0.05f);
    }
    const std::uint64_t stamp = go.transform().ChainVersion();
    bool moved = !b.stampKnown || stamp != b.stamp;
    const bool flagsChanged =
        b.flagsDirty || rb.IsKinematic() != b.kinematic || rb.UseGravity() != b.gravity || rb.Mass() != b.mass;
    // Flags, mass and shape are changed with the body outside the world and take effect as it is
    // added again. Removing it also drops its joints, and SyncJoint forms them anew afterwards.
    if (b.shapeDirty || flagsChanged || !b.inBullet) {
        RemoveBodyFromBullet(b);
        if (b.shapeDirty) RebuildBodyShape(b);
        b.kinematic = rb.IsKinematic();
        b.gravity = rb.UseGravity();
        b.mass = rb.Mass();
        b.flagsDirty = false;
        AddBodyToBullet(b);
        // The centre of mass may have shifted, so the pose must be written again even if the
        // transform did not change.
        moved = true;
    }
    if (moved) {
        const Pose p = WorldPose(go.transform());
        // Bullet places a body by its centre of mass, the engine by its object's origin. The
        // offset is added here, and WriteBack takes it off again.
        const btTransform t = Bt(p.Position, p.Rotation) * btTransform(btQuaternion::getIdentity(), Bt(b.com));
        b.rb->setWorldTransform(t);
        // A dynamic body moved from outside is a teleport: both transforms jump together and the
        // body wakes. For a kinematic body the interpolation transform is left behind, since
        // Bullet derives the velocity it pushes others with from the difference between the two.
        if (!b.kinematic) {
            b.rb->setInterpolationWorldTransform(t);
            b.rb->activate(true);
        }
        m_Bullet->world.updateSingleAabb(b.rb.get());
    }
    b.stamp = stamp;
    b.stampKnown = true;
}

// Combines the solid parts into one shape around their common centre. The body must be out of
// Bullet while this runs, and its pose has to be written again afterwards because `com` may
// change.
void PhysicsWorld::RebuildBodyShape(BodySlot& b)
{
    b.shapeDirty = false;
    const Transform& bodyT = b.body->transform();
    const Pose bp = WorldPose(bodyT);
    const Quat inv = glm::inverse(bp.Rotation);
    // Each part's frame relative to the body's object, unscaled (scale is in the shapes).
    std::vector<btTransform> locals;
    Vec3 com(0.0f);
    for (ColliderSlot* c : b.solids) {
        const Pose cp = WorldPose(c->collider->transform());
        const Vec3 centre = cp.Apply(c->collider->Center());
        // Offsets are in world units along the body's axes: rotation and position are taken out,
        // but scale stays in.
        const Vec3 lp = inv * (centre - bp.Position);
        locals.push_back(Bt(lp, inv * cp.Rotation));
        com += lp;
        c->relStamp = StampBelow(&c->collider->transform(), &bodyT);
    }
    // The centre of mass is the plain average of the part centres, whatever their sizes. Parts at
    // (0, 0, 0) and (2, 0, 0) give (1, 0, 0) and then sit at -1 and +1 along x in the compound.
    if (!b.solids.empty()) com /= float(b.solids.size());
    b.com = com;
    b.compound.reset();
    btCollisionShape* shape = &m_Bullet->empty;
    // With one part the centre of mass is that part's centre, so its shape can be used directly as
    // long as it is not turned against the body. A w near 1 or -1 means no rotation; this limit
    // allows roughly 0.16 degrees.
    if (b.solids.size() == 1 && std::abs(locals[0].getRotation().getW()) > 0.999999f) {
        shape = b.solids[0]->shape.get();
    } else if (!b.solids.empty()) {
        b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.solids.size()));
        const btTransform shift(btQuaternion::getIdentity(), Bt(-com));
        // Child i of the compound must be solids[i], because ColliderOfHit and SlotOfHit use
        // Bullet's child index to look up the collider.
        for (std::size_t i = 0; i < b.solids.size(); ++i)
            b.compound->addChildShape(shift * locals[i], b.solids[i]->shape.get());
        shape = b.compound.get();
    }
    b.rb->setCollisionShape(shape);
}

// Sets flags and mass before the body is added, since Bullet sorts it into static, kinematic or
// dynamic from these. It expects the shape to be final, as the inertia is worked out from it.
void PhysicsWorld::AddBodyToBullet(BodySlot& b)
{
    btRigidBody& r = *b.rb;
    int flags = r.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (b.kinematic) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        r.setCollisionFlags(flags);
        r.setMassProps(0.0f, btVector3(0, 0, 0));
        // A kinematic body must not fall asleep, or movement set through its transform would stop
        // reaching the things it touches.
        r.setActivationState(DISABLE_DEACTIVATION);
        r.setLinearVelocity(btVector3(0, 0, 0));
        r.setAngularVelocity(btVector3(0, 0, 0));
    } else {
        r.setCollisionFlags(flags);
        btVector3 inertia(0, 0, 0);
        // Bullet takes a mass of 0 to mean an immovable body, so a dynamic one gets at least a
        // tiny mass.
        const float mass = std::max(b.mass, 1e-6f);
        // Without solid parts there is no shape to measure, so the inertia of a solid cube with
        // sides of 1 is used: a mass of 6 gives 1 about each axis.
        if (r.getCollisionShape() != &m_Bullet->empty)
            r.getCollisionShape()->calculateLocalInertia(mass, inertia);
        else
            inertia = btVector3(1, 1, 1) * (mass / 6.0f);
        r.setMassProps(mass, inertia);
        r.updateInertiaTensor();
        // Forced because the ordinary setter does not leave DISABLE_DEACTIVATION, the state a body
        // keeps from having been kinematic.
        r.forceActivationState(ACTIVE_TAG);
        r.setDeactivationTime(0);
    }
    if (b.gravity)
        r.setFlags(r.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    else
        r.setFlags(r.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    m_Bullet->world.addRigidBody(&r);
    // Comes after the add, which may hand the body the world's gravity, and after the mass is set,
    // as Bullet stores gravity as a force worked out from the mass.
    r.setGravity(b.gravity && !b.kinematic ? Bt(m_Gravity) : btVector3(0, 0, 0));
    b.inBullet = true;
    ++b.generation;
    m_OrderDirty = true;
}

void PhysicsWorld::RemoveBodyFromBullet(BodySlot& b)
{
    if (!b.inBullet) return;
    // A constraint holds references to its two bodies, so it must leave the world before either of
    // them does.
    for (auto& j : m_Joints)
        if (j->a == &b || j->b == &b) RemoveJointFromBullet(*j);
    m_Bullet->world.removeRigidBody(b.rb.get());
    b.inBullet = false;
}

// Orders bodies by depth in the hierarchy so that WriteBack handles parents before children. The
// list holds raw slot pointers, and kinematic bodies are in it too. Bodies of equal depth keep
// their creation order.
void PhysicsWorld::SortBodies()
{
    m_OrderDirty = false;
    m_DynamicOrder.clear();
    for (auto& b : m_Bodies) {
        int depth = 0;
        for (const Transform* t = b->body->transform().Parent(); t; t = t->Parent()) ++depth;
        b->depth = depth;
        m_DynamicOrder.push_back(b.get());
    }
    std::stable_sort(m_DynamicOrder.begin(), m_DynamicOrder.end(),
                     [](const BodySlot* x, const BodySlot* y) { return x->depth < y->depth; });
}

// ---- joints ----

void PhysicsWorld::RemoveJointFromBullet(JointSlot& j)
{
    if (!j.constraint) return;
    m_Bullet->world.removeConstraint(j.constraint.get());
    j.constraint.reset();
}

void PhysicsWorld::SyncJoint(JointSlot& j)
{
    Joint& joint = *j.joint;
    GameObject& go = joint.gameObject();
    RigidBody* own = go.GetComponent<RigidBody>();
    BodySlot* a = own ? own->m_Slot : nullptr;
    RigidBody* other = joint.ConnectedBody();
    BodySlot* b = other ? other->m_Slot : nullptr;
    // A joint needs its own body in Bullet. A connected body is optional, but if one is named it
    // must be in Bullet too; without one the joint holds to the world.
    const bool active = go.ActiveInHierarchy() && !go.Destroyed() && a && a->inBullet && (!other || (b && b->inBullet));
    if (!active) {
        RemoveJointFromBullet(j);
        return;
    }
    // Nothing to do while both ends are the same registrations as when the joint formed.
    // Generation 0 stands for the world, which no body in Bullet can have since joining raises its
    // count to at least 1.
    if (j.constraint && !j.dirty && j.a == a && j.b == b && j.genA == a->generation &&
        j.genB == (b ? b->generation : 0))
        return;
    RemoveJointFromBullet(j);
    j.a = a;
    j.b = b;
    j.genA = a->generation;
    j.genB = b ? b->generation : 0;
    j.dirty = false;
    // Has to run before the connected anchor is read for frameB below.
    if (joint.m_ConnectedAnchorPending) joint.ConfigureConnectedAnchor();

    const Pose pa = WorldPose(go.transform());
    Vec3 x = joint.Axis(), y = joint.SecondaryAxis();
    // Axes given in world space are turned into the object's frame, which the rest of the setup
    // works in.
    if (joint.ConfiguredInWorldSpace()) {
        const Quat inv = glm::inverse(pa.Rotation);
        x = inv * x;
        y = inv * y;
    }
    if (glm::length(x) < 1e-6f) x = Vec3(1, 0, 0);
    x = glm::normalize(x);
    // Takes out the part of y that lies along x, so that the frame has right angles: x (1, 0, 0)
    // with y (1, 1, 0) gives y (0, 1, 0) and z (0, 0, 1). If y was parallel to x nothing is left,
    // and a fallback axis is chosen that is not close to x.
    y = y - x * glm::dot(x, y);
    if (glm::length(y) < 1e-6f) y = std::abs(x.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(0, 0, 1);
    y = glm::normalize(y - x * glm::dot(x, y));
    const Vec3 z = glm::cross(x, y);
    const Quat basis = glm::quat_cast(glm::mat3(x, y, z));
    // Bullet measures the anchor from the centre of mass. Anchor (0, 1, 0) at scale 2 with `com`
    // (0, 0.5, 0) ends up at (0, 1.5, 0).
    const btTransform frameA(Bt(basis), Bt(joint.Anchor() * pa.Scale - a->com));

    // The connected frame's rotation is fixed when the joint first forms, so later rebuilds keep
    // the same rest orientation.
    const Quat worldFrame = pa.Rotation * basis;
    btTransform frameB;
    btRigidBody* rbB = nullptr;
    if (b) {
        const Pose pb = WorldPose(other->transform());
        if (!j.haveRest) j.rest = glm::inverse(pb.Rotation) * worldFrame;
        frameB = btTransform(Bt(j.rest), Bt(joint.ConnectedAnchor() * pb.Scale - b->com));
        rbB = b->rb.get();
    } else {
        if (!j.haveRest) j.rest = worldFrame;
        frameB = btTransform(Bt(j.rest), Bt(joint.ConnectedAnchor()));
        rbB = &btTypedConstraint::getFixedBody();
    }
    j.haveRest = true;
    j.constraint = std::make_unique<btGeneric6DofSpring2Constraint>(*a->rb, *rbB, frameA, frameB);
    auto& c = *j.constraint;
    btVector3 lin0, lin1, ang0, ang1;
    for (int i = 0; i < 3; ++i) {
        switch (joint.LinearMotion(i)) {
        case Joint::Motion::Locked: lin0[i] = lin1[i] = 0.0f; break;
        case Joint::Motion::Limited:
            lin0[i] = -joint.LinearLimit();
            lin1[i] = joint.LinearLimit();
            break;
        // For Bullet a lower limit above the upper one means the axis is unrestricted, and equal
        // limits lock it. The values 1 and -1 matter only through their order.
        case Joint::Motion::Free:
            lin0[i] = 1.0f;
            lin1[i] = -1.0f;
            break;
        }
        float lo = 0.0f, hi = 0.0f;
        if (i == 0) {
            lo = joint.LowAngularXLimit();
            hi = joint.HighAngularXLimit();
        } else {
            // Turning about y and z is limited evenly to both sides, while x has separate low and
            // high ends.
            const float lim = std::abs(i == 1 ? joint.AngularYLimit() : joint.AngularZLimit());
            lo = -lim;
            hi = lim;
        }
        switch (joint.AngularMotion(i)) {
        case Joint::Motion::Locked: ang0[i] = ang1[i] = 0.0f; break;
        case Joint::Motion::Limited:
            // Sorting the ends keeps a swapped pair from being read as a free axis: low 45 and
            // high -20 still limit the turn to -20 to 45 degrees.
            ang0[i] = glm::radians(std::min(lo, hi));
            ang1[i] = glm::radians(std::max(lo, hi));
            break;
        case Joint::Motion::Free:
            ang0[i] = 1.0f;
            ang1[i] = -1.0f;
            break;
        }
    }
    c.setLinearLowerLimit(lin0);
    c.setLinearUpperLimit(lin1);
    c.setAngularLowerLimit(ang0);
    c.setAngularUpperLimit(ang1);
    for (int i = 0; i < 6; ++i) {
        c.setParam(BT_CONSTRAINT_STOP_ERP, 0.9f, i);
        c.setParam(BT_CONSTRAINT_STOP_CFM, 0.0f, i);
    }
    // Bullet's argument says whether to turn collision between the linked bodies off, hence the
    // negation. Both ends are then woken so that a sleeping body reacts to its new joint.
    m_Bullet->world.addConstraint(&c, !joint.EnableCollision());
    a->rb->activate(true);
    if (b) b->rb->activate(true);
}

// ---- stepping ----

void PhysicsWorld::ApplyPushes(BodySlot& b, float dt)
{
    // The pushes are taken out before the check, so those meant for a kinematic or absent body are
    // discarded and do not wait for a later step.
    BodySlot::Pushes p = b.pending;
    b.pending = {};
    if (!b.inBullet || b.kinematic) return;
    btRigidBody& r = *b.rb;
    bool wake = p.wake;
    // Velocities replace the current ones first, then drag shrinks them, and forces and impulses
    // add on top. A velocity set for this step is thus slowed by drag, while an impulse of this
    // step is not.
    if (p.velocity) {
        r.setLinearVelocity(Bt(*p.velocity));
        wake = true;
    }
    if (p.angularVelocity) {
        r.setAngularVelocity(Bt(*p.angularVelocity));
        wake = true;
    }
    const RigidBody& rb = *b.body;
    // Drag 0.5 with dt 0.02 keeps 0.99 of the speed. Drag 100 would give a factor of -1, which the
    // clamp turns into a full stop instead of a reversal.
    if (rb.Drag() > 0.0f) r.setLinearVelocity(r.getLinearVelocity() * std::max(0.0f, 1.0f - rb.Drag() * dt));
    if (rb.AngularDrag() > 0.0f)
        r.setAngularVelocity(r.getAngularVelocity() * std::max(0.0f, 1.0f - rb.AngularDrag() * dt));
    if (p.force != Vec3(0.0f) || p.torque != Vec3(0.0f) || p.impulse != Vec3(0.0f) || p.torqueImpulse != Vec3(0.0f))
        wake = true;
    if (wake) r.activate(true);
    r.applyCentralForce(Bt(p.force));
    r.applyTorque(Bt(p.torque));
    r.applyCentralImpulse(Bt(p.impulse));
    r.applyTorqueImpulse(Bt(p.torqueImpulse));
}

void PhysicsWorld::Step(float dt)
{
    // Written as a negation so that a NaN time step is refused along with zero and negative ones.
    if (!(dt > 0.0f) || Idle()) return;
    m_InStep = true;
    Sync();
    for (auto& b : m_Bodies) {
        ApplyPushes(*b, dt);
        // Taken after the velocities and impulses of this step have been applied but before Bullet
        // resolves contacts, which would already have slowed the body.
        b->velocityBefore = b->inBullet ? Glm(b->rb->getLinearVelocity()) : Vec3(0.0f);
    }
    // Zero substeps makes Bullet advance by exactly dt in one go, with no leftover time to carry
    // over or interpolate.
    m_Bullet->world.stepSimulation(dt, 0, dt);
    WriteBack();
    // Cleared before the listeners are called, so a BlastForce from a callback syncs the scene
    // first and sees what earlier callbacks changed.
    m_InStep = false;
    CollectAndDispatch();
}

void PhysicsWorld::WriteBack()
{
    // Parents must be written before children. Writing a parent's pose afterwards would carry an
    // already placed child body away from where Bullet put it.
    for (BodySlot* b : m_DynamicOrder) {
        if (!b->inBullet || b->kinematic || !b->rb->isActive()) continue;
        Transform& t = b->body->transform();
        const btTransform w = b->rb->getWorldTransform() * btTransform(btQuaternion::getIdentity(), Bt(-b->com));
        physics::SetWorldPose(t, Glm(w.getOrigin()), glm::normalize(Glm(w.getRotation())));
        // Records the stamps this write caused, so the next Sync does not take it for a move from
        // outside and wake or re-place the body. Triggers under the body are left out on purpose:
        // they are separate objects and need that Sync to follow.
        b->stamp = t.ChainVersion();
        for (ColliderSlot* c : b->solids) c->stamp = c->collider->transform().ChainVersion();
    }
}

Collider* PhysicsWorld::ColliderOfHit(const void* object, int childIndex) const
{
    const auto* o = static_cast<const btCollisionObject*>(object);
    if (o->getUserIndex() == SlotKind::kCollider)
        return static_cast<const ColliderSlot*>(o->getUserPointer())->collider;
    if (o->getUserIndex() != SlotKind::kBody) return nullptr;
    const auto* b = static_cast<const BodySlot*>(o->getUserPointer());
    // A single part may be the body's shape itself, without a compound, and then the index does
    // not name a child.
    if (b->solids.size() == 1) return b->solids[0]->collider;
    if (childIndex >= 0 && childIndex < static_cast<int>(b->solids.size())) return b->solids[childIndex]->collider;
    return nullptr;
}

void PhysicsWorld::CollectAndDispatch()
{
    // Every known pair counts as gone until a contact of this step shows otherwise.
    for (auto& [key, pair] : m_Pairs) pair->seen = false;
    btCollisionDispatcher& d = m_Bullet->dispatcher;
    for (int i = 0; i < d.getNumManifolds(); ++i) {
        btPersistentManifold* m = d.getManifoldByIndexInternal(i);
        for (int k = 0; k < m->getNumContacts(); ++k) {
            const btManifoldPoint& pt = m->getContactPoint(k);
            if (pt.getDistance() > kTouchGap) continue;
            Collider* ca = ColliderOfHit(m->getBody0(), pt.m_index0);
            Collider* cb = ColliderOfHit(m->getBody1(), pt.m_index1);
            if (!ca || !cb || ca == cb || !ca->m_Slot || !cb->m_Slot) continue;
            ColliderSlot* sa = ca->m_Slot;
            ColliderSlot* sb = cb->m_Slot;
            // The broadphase let bodies through on their combined layers, so the two parts that
            // touch are checked again here.
            if (!LayersCollide(sa->layer, sb->layer)) continue;
            Vec3 normal = Glm(pt.m_normalWorldOnB);  // from b towards a
            const Vec3 point = (Glm(pt.getPositionWorldOnA()) + Glm(pt.getPositionWorldOnB())) * 0.5f;
            // The collider created first is always side a. Bullet may list the two in either
            // order, and the fixed order keeps one entry per pair. The normal turns round with the
            // swap so that it still points from b to a.
            if (sa->seq > sb->seq) {
                std::swap(sa, sb);
                std::swap(ca, cb);
                normal = -normal;
            }
            const bool overlap = sa->trigger || sb->trigger;
            // Contacts without a trigger are reported only when at least one side belongs to a
            // dynamic body.
            if (!overlap && !(sa->body && !sa->body->kinematic) && !(sb->body && !sb->body->kinematic)) continue;
            auto& entry = m_Pairs[PairKey{sa->seq, sb->seq}];
            if (!entry) {
                entry = std::make_unique<PairState>();
                entry->overlap = overlap;
                entry->a = ca;
                entry->b = cb;
                entry->objA = &ca->gameObject();
                entry->objB = &cb->gameObject();
                if (sa->body) {
                    entry->bodyA = sa->body->body;
                    entry->bodyObjA = &sa->body->body->gameObject();
                }
                if (sb->body) {
                    entry->bodyB = sb->body->body;
                    entry->bodyObjB = &sb->body->body->gameObject();
                }
            }
            // The first contact of a pair in this step clears the old points; further contacts add
            // to the list. A pair that stops touching skips this, so its end event still carries
            // the points and speed of the last step in which it touched.
            if (!entry->seen) {
                entry->seen = true;
                entry->points.clear();
                const Vec3 va = sa->body ? sa->body->velocityBefore : Vec3(0.0f);
                const Vec3 vb = sb->body ? sb->body->velocityBefore : Vec3(0.0f);
                entry->relative = va - vb;
            }
            entry->points.push_back({point, normal, pt.getDistance()});
        }
    }

    // Every event of this step first, then the calls, so what a callback changes counts next step.
    struct Event {
        int phase;  // 0 begin, 1 stay, 2 end
        PairState state;
    };
    std::vector<Event> events;
    for (auto it = m_Pairs.begin(); it != m_Pairs.end();) {
        PairState& p = *it->second;
        if (p.seen) {
            // The state is copied, so a callback that changes the world cannot alter events still
            // to come. A pair touching in steps 1 to 3 yields begin, stay, stay and then an end in
            // step 4, when its entry is erased.
            events.push_back({p.begun ? 1 : 0, p});
            p.begun = true;
            ++it;
        } else {
            if (p.begun) events.push_back({2, p});
            it = m_Pairs.erase(it);
        }
    }

    // Gathers listeners on the collider's object and on the body's object, which is skipped when
    // it is the same one so nobody hears an event twice. The list is made before the calls because
    // a callback may add or remove components.
    auto listenersOf = [](GameObject* obj, GameObject* bodyObj) {
        std::vector<WeakRef<Behaviour>> out;
        for (GameObject* o : {obj, bodyObj == obj ? nullptr : bodyObj}) {
            if (!o) continue;
            for (const auto& c : o->Components())
                if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && dynamic_cast<PhysicsListener*>(b))
                    out.emplace_back(b);
        }
        return out;
    };
    for (const Event& e : events) {
        const PairState& p = e.state;
        for (int side = 0; side < 2; ++side) {
            GameObject* obj = (side == 0 ? p.objA : p.objB).Get();
            GameObject* bodyObj = (side == 0 ? p.bodyObjA : p.bodyObjB).Get();
            const auto listeners = listenersOf(obj, bodyObj);
            if (listeners.empty()) continue;
            if (p.overlap) {
                Overlap o{side == 0 ? p.a : p.b, side == 0 ? p.b : p.a, side == 0 ? p.bodyB : p.bodyA};
                for (const auto& l : listeners) {
                    // Checked again right before each call, since an earlier callback may have
                    // destroyed or disabled this listener.
                    Behaviour* b = l.Get();
                    if (!b || !b->IsActiveAndEnabled()) continue;
                    auto* pl = dynamic_cast<PhysicsListener*>(b);
                    if (e.phase == 0)
                        pl->OnOverlapBegin(o);
                    else if (e.phase == 1)
                        pl->OnOverlapStay(o);
                    else
                        pl->OnOverlapEnd(o);
                }
            } else {
                // Both sides are told from their own point of view. If a falls at (0, -5, 0) onto
                // something at rest, a's listeners get that velocity and b's get (0, 5, 0), with
                // the normals turned round as well.
                Collision c{side == 0 ? p.a : p.b, side == 0 ? p.b : p.a, side == 0 ? p.bodyB : p.bodyA, p.points,
                            side == 0 ? p.relative : -p.relative};
                if (side == 1)
                    for (ContactPoint& cp : c.Points) cp.Normal = -cp.Normal;
                for (const auto& l : listeners) {
                    Behaviour* b = l.Get();
                    if (!b || !b->IsActiveAndEnabled()) continue;
                    auto* pl = dynamic_cast<PhysicsListener*>(b);
                    if (e.phase == 0)
                        pl->OnContactBegin(c);
                    else if (e.phase == 1)
                        pl->OnContactStay(c);
                    else
                        pl->OnContactEnd(c);
                }
            }
        }
    }
}

// ---- pushes ----

Vec3 PhysicsWorld::ClosestPoint(const ColliderSlot& c, const Vec3& world) const
{
    // Works in the shape's own frame using the measures MakeShape stored, so they must be in step
    // with the collider. A point inside the shape comes back as it is. For a mesh the answer is
    // the nearest point of its bounding box, not of its surface.
    const Collider& col = *c.collider;
    const Pose p = WorldPose(col.transform());
    const Vec3 centre = p.Apply(col.Center());
    const Quat inv = glm::inverse(p.Rotation);
    const Vec3 local = inv * (world - centre);
    Vec3 nearest = local;
    switch (col.ShapeKind()) {
    case Collider::Shape::Box: nearest = glm::clamp(local, -c.halfExtents, c.halfExtents); break;
    case Collider::Shape::Sphere:
        if (glm::length(local) > c.radius) nearest = glm::normalize(local) * c.radius;
        break;
    case Collider::Shape::Capsule: {
        Vec3 seg(0.0f);
        // Finds the nearest point on the capsule's core segment first, then steps out from it by
        // at most the radius.
        seg[c.axis] = std::clamp(local[c.axis], -c.halfSegment, c.halfSegment);
        const Vec3 off = local - seg;
        nearest = glm::length(off) > c.radius ? seg + glm::normalize(off) * c.radius : local;
        break;
    }
    // The mesh's box is about the centre already: its vertices sit around the shape's pose.
    case Collider::Shape::Mesh: nearest = glm::clamp(local, c.meshLow, c.meshHigh); break;
    }
    return centre + p.Rotation * nearest;
}

void PhysicsWorld::BlastForce(BodySlot& b, float force, const Vec3& centre, float radius, float upward, bool impulse)
{
    // During a step Sync is already running or has run, and must not be entered again.
    if (!m_InStep) Sync();
    if (!b.inBullet || b.kinematic) return;
    float d = -1.0f;
    for (auto& c : m_Colliders) {
        if (!c->inBullet || c->body != &b) continue;
        // Distance goes to the nearest surface among the body's colliders, triggers included, so a
        // large body close to the blast is not judged by its far-off centre. It stays at -1 if
        // there is no collider, and the centre of mass is used instead.
        const float dc = glm::length(ClosestPoint(*c, centre) - centre);
        d = d < 0.0f ? dc : std::min(d, dc);
    }
    const Vec3 com = Glm(b.rb->getWorldTransform().getOrigin());
    if (d < 0.0f) d = glm::length(com - centre);
    float scale = 1.0f;
    if (radius > 0.0f) {
        if (d > radius) return;
        // Falls off evenly to nothing at the edge: with radius 10, a distance of 2.5 keeps 0.75 of
        // the force. A radius of 0 or less means full force at any distance.
        scale = 1.0f - d / radius;
    }
    // Lowering the centre by `upward` tilts the push upwards but does not affect the falloff. If
    // the two points coincide, the push goes straight up.
    Vec3 dir = com - (centre - Vec3(0.0f, upward, 0.0f));
    dir = glm::length(dir) > 1e-6f ? glm::normalize(dir) : Vec3(0.0f, 1.0f, 0.0f);
    const Vec3 push = dir * (force * scale);
    // The push is stored, not applied; ApplyPushes hands it to Bullet in the next step it runs.
    if (impulse)
        b.pending.impulse += push;
    else
        b.pending.force += push;
    b.pending.wake = true;
}

// ---- queries ----

bool PhysicsWorld::Accepts(const ColliderSlot& c, LayerMask mask, Triggers triggers) const
{
    if (!Layers::IsLayerInMask(mask, c.layer)) return false;
    return !(c.trigger && triggers == Triggers::Ignore);
}

namespace {

struct Found {
    float fraction;
    Vec3 point;
    Vec3 normal;
    std::uint64_t seq;
};

// Keeps the first contact of each collider.
class HitTable {
public:
    // Bullet may report several triangles or points of one collider, in no particular order. One
    // entry per collider is kept, and a nearer hit replaces a farther one.
    void Offer(const ColliderSlot& c, float fraction, const Vec3& point, const Vec3& normal)
    {
        auto [it, fresh] = m_Best.try_emplace(c.collider, Found{fraction, point, normal, c.seq});
        if (!fresh && fraction < it->second.fraction) it->second = {fraction, point, normal, c.seq};
    }
    std::vector<RaycastHit> Hits(float length) const
    {
        std::vector<std::pair<std::uint64_t, RaycastHit>> sorted;
        for (const auto& [c, f] : m_Best) {
            RaycastHit h;
            h.ColliderRef = c;
            h.Point = f.point;
            h.Normal = f.normal;
            h.Distance = f.fraction * length;
            sorted.emplace_back(f.seq, h);
        }
        // The map has no useful order, so hits are sorted by distance, and equal distances fall
        // back to creation order to give the same result each time.
        std::sort(sorted.begin(), sorted.end(), [](const auto& x, const auto& y) {
            return x.second.Distance != y.second.Distance ? x.second.Distance < y.second.Distance : x.first < y.first;
        });
        std::vector<RaycastHit> out;
        out.reserve(sorted.size());
        for (auto& [seq, h] : sorted) out.push_back(h);
        return out;
    }

private:
    std::unordered_map<Collider*, Found> m_Best;
};

}  // namespace

namespace {

// The mesh part of a body whose triangle of that index lies under a world point.
const ColliderSlot* MeshPartOfHit(const BodySlot& b, int triangle, const Vec3& point)
{
    // A mesh hit names a triangle but not which mesh part it belongs to. Every mesh part that has
    // a triangle of that number is tried, and the one whose triangle plane passes closest to the
    // hit point wins.
    const ColliderSlot* best = nullptr;
    float bestGap = std::numeric_limits<float>::max();
    for (const ColliderSlot* c : b.solids) {
        if (c->collider->ShapeKind() != Collider::Shape::Mesh || triangle < 0) continue;
        const std::size_t first = static_cast<std::size_t>(triangle) * 3;
        if (first + 2 >= c->meshIndices.size()) continue;
        const Pose p = WorldPose(c->collider->transform());
        const Vec3 centre = p.Apply(c->collider->Center());
        Vec3 corner[3];
        for (std::size_t k = 0; k < 3; ++k) {
            const auto i = static_cast<std::size_t>(c->meshIndices[first + k]) * 3;
            corner[k] = centre + p.Rotation * Vec3(c->meshVertices[i], c->meshVertices[i + 1], c->meshVertices[i + 2]);
        }
        const Vec3 n = glm::cross(corner[1] - corner[0], corner[2] - corner[0]);
        // A triangle without area has no plane to measure against. The negated test also skips one
        // with NaN corners.
        if (!(glm::length(n) > 1e-12f)) continue;
        const float gap = std::abs(glm::dot(glm::normalize(n), point - corner[0]));
        if (gap < bestGap) {
            bestGap = gap;
            best = c;
        }
    }
    return best;
}

// The slot a Bullet hit names: a collider's own object, or a body and its part. A compound names a
// convex part by its index (shape part -1); a mesh part names its own triangle instead.
const ColliderSlot* SlotOfHit(const btCollisionObject* o, int shapePart, int index, const Vec3& point)
{
    if (o->getUserIndex() == SlotKind::kCollider) return static_cast<const ColliderSlot*>(o->getUserPointer());
    if (o->getUserIndex() != SlotKind::kBody) return nullptr;
    const auto* b = static_cast<const BodySlot*>(o->getUserPointer());
    if (b->solids.size() == 1) return b->solids[0];
    if (shapePart >= 0) return MeshPartOfHit(*b, index, point);
    if (index >= 0 && index < static_cast<int>(b->solids.size())) return b->solids[index];
    return nullptr;
}

// Whether any part of a Bullet object may pass a query's filter.
template <class Accept>
bool AnyAccepted(const btCollisionObject* o, const Accept& accept)
{
    // A coarse test per Bullet object, made before the exact one. A body passes if one of its
    // parts would, so each reported hit still has to be checked against the part it struck.
    if (o->getUserIndex() == SlotKind::kCollider) return accept(*static_cast<const ColliderSlot*>(o->getUserPointer()));
    if (o->getUserIndex() != SlotKind::kBody) return false;
    for (const ColliderSlot* c : static_cast<const BodySlot*>(o->getUserPointer())->solids)
        if (accept(*c)) return true;
    return false;
}

int ShapePart(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_shapePart : -1; }
int PartIndex(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_triangleIndex : -1; }

}  // namespace

std::vector<RaycastHit> PhysicsWorld::CastRayAll(const Ray& ray, float maxDistance, LayerMask mask, Triggers triggers)
{
    const float len = glm::length(ray.Direction);
    // The direction need not have unit length, as it is normalised below, but it must have some
    // length. The negated comparisons also turn away NaN.
    if (!(len > 1e-12f) || !(maxDistance > 0.0f) || Idle()) return {};
    Sync();
    const Vec3 dir = ray.Direction / len;
    const btVector3 from = Bt(ray.Origin), to = Bt(ray.Origin + dir * maxDistance);
    auto accept = [&](const ColliderSlot& c) { return Accepts(c, mask, triggers); };

    struct Callback : btCollisionWorld::RayResultCallback {
        decltype(accept)& ok;
        HitTable table;
        btVector3 from, to;
        Callback(decltype(accept)& a, const btVector3& f, const btVector3& t) : ok(a), from(f), to(t) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override
        {
            return AnyAccepted(static_cast<const btCollisionObject*>(proxy->m_clientObject), ok);
        }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override
        {
            const btVector3 p = from.lerp(to, r.m_hitFraction);
            const ColliderSlot* c =
                SlotOfHit(r.m_collisionObject, ShapePart(r.m_localShapeInfo), PartIndex(r.m_localShapeInfo), Glm(p));
            // Returning the closest fraction without lowering it leaves the ray at full length, so
            // colliders farther along are still tested.
            if (!c || !ok(*c)) return m_closestHitFraction;
            btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                             : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            table.Offer(*c, r.m_hitFraction, Glm(p), glm::normalize(Glm(n)));
            m_collisionObject = r.m_collisionObject;
            return m_closestHitFraction;  // keep going: every collider counts
        }
    } cb(accept, from, to);
    m_Bullet->world.rayTest(from, to, cb);
    return cb.table.Hits(maxDistance);
}

std::optional<RaycastHit> PhysicsWorld::CastRay(const Ray& ray, float maxDistance, LayerMask mask, Triggers triggers)
{
    // Gathers all hits and takes the first, so ties are settled as in CastRayAll.
    auto hits = CastRayAll(ray, maxDistance, mask, triggers);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RaycastHit> PhysicsWorld::CastSphereAll(const Ray& ray, float radius, float maxDistance, LayerMask mask,
                                                    Triggers triggers)
{
    const float len = glm::length(ray.Direction);
    // A distance of 0 is allowed here, unlike for rays: it asks what the sphere touches where it
    // stands, and the sweep below is skipped.
    if (!(len > 1e-12f) || !(radius > 0.0f) || !(maxDistance >= 0.0f) || Idle()) return {};
    Sync();
    const Vec3 dir = ray.Direction / len;
    auto accept = [&](const ColliderSlot& c) { return Accepts(c, mask, triggers); };
    btSphereShape sphere(radius);
    HitTable table;

    // What the sphere already touches where it starts.
    btCollisionObject probe;
    // The probe is never added to the world; contactTest merely compares it with what is there.
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(Bt(ray.Origin, Quat(1, 0, 0, 0)));
    struct Touching : btCollisionWorld::ContactResultCallback {
        decltype(accept)& ok;
        const btCollisionObject* self;
        std::vector<const ColliderSlot*> found;
        Touching(decltype(accept)& a, const btCollisionObject* s) : ok(a), self(s) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override
        {
            return AnyAccepted(static_cast<const btCollisionObject*>(proxy->m_clientObject), ok);
        }
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int p0, int i0,
                                 const btCollisionObjectWrapper* w1, int p1, int i1) override
        {
            if (cp.getDistance() > 0.0f) return 0;
            // Bullet may pass the probe as either of the two objects, so the other side's point,
            // part and index are picked accordingly.
            const bool selfFirst = w0->getCollisionObject() == self;
            const btCollisionObject* other = selfFirst ? w1->getCollisionObject() : w0->getCollisionObject();
            const btVector3 at = selfFirst ? cp.getPositionWorldOnB() : cp.getPositionWorldOnA();
            const ColliderSlot* c = SlotOfHit(other, selfFirst ? p1 : p0, selfFirst ? i1 : i0, Glm(at));
            if (c && ok(*c)) found.push_back(c);
            return 0;
        }
    } touching(accept, &probe);
    m_Bullet->world.contactTest(&probe, touching);
    // A collider touched at the start has no clear point of impact, so it reports distance 0, the
    // start position and a normal facing back along the cast.
    for (const ColliderSlot* c : touching.found) table.Offer(*c, 0.0f, ray.Origin, -dir);

    if (maxDistance > 0.0f) {
        struct Sweep : btCollisionWorld::ConvexResultCallback {
            decltype(accept)& ok;
            HitTable& table;
            const std::vector<const ColliderSlot*>& skip;
            Sweep(decltype(accept)& a, HitTable& t, const std::vector<const ColliderSlot*>& s)
                : ok(a), table(t), skip(s)
            {}
            bool needsCollision(btBroadphaseProxy* proxy) const override
            {
                return AnyAccepted(static_cast<const btCollisionObject*>(proxy->m_clientObject), ok);
            }
            btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override
            {
                const ColliderSlot* c = SlotOfHit(r.m_hitCollisionObject, ShapePart(r.m_localShapeInfo),
                                                  PartIndex(r.m_localShapeInfo), Glm(r.m_hitPointLocal));
                if (!c || !ok(*c) || std::find(skip.begin(), skip.end(), c) != skip.end()) return m_closestHitFraction;
                btVector3 n = normalInWorldSpace
                                  ? r.m_hitNormalLocal
                                  : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
                // The fraction measures how far the sphere's centre travels, not the way to the
                // contact point: 0.25 of a 20 long sweep gives distance 5.
                table.Offer(*c, r.m_hitFraction, Glm(r.m_hitPointLocal), glm::normalize(Glm(n)));
                return m_closestHitFraction;
            }
        } sweep(accept, table, touching.found);
        // Colliders found touching at the start keep their zero-distance hit.
        const btTransform from = Bt(ray.Origin, Quat(1, 0, 0, 0)),
                          to = Bt(ray.Origin + dir * maxDistance, Quat(1, 0, 0, 0));
        m_Bullet->world.convexSweepTest(&sphere, from, to, sweep, 0.0f);
    }
    return table.Hits(maxDistance);
}

}  // namespace eng
