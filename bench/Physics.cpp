// The physics and navigation costs of a level: one fixed step and one aim sweep in a level-size
// world (an 800 m ground, 200 boxes, 30 ragdolled men of 11 bones and 10 joints), each beside a bare
// Bullet world doing the same, and the navigation mesh build of the largest level scene.
#include "longshot/SourceTree.h"
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/nav/NavComponents.h"
#include "platform/engine/nav/NavSurface.h"
#include "platform/engine/nav/NavWorld.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/Joint.h"
#include "platform/engine/physics/PhysicsComponents.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/physics/RigidBody.h"

namespace {

using eng::Vec3;

// Builds the same crowd twice, through engine components in OurLevel and directly in Bullet in
// BareLevel, from one bone table and shared place functions, so that the paired timings cover
// matching scenes. Each benchmark builds its level before its timed loop and keeps it for the
// whole run. The step benchmarks advance the world inside the loop, while the sweep benchmarks
// advance it first and then only query it. Masses, joint limits and start velocities are written
// out in both levels and have to change together. The navigation benchmark stands apart and
// rebuilds the mesh of a loaded scene.
constexpr float kStep = 0.02f;
constexpr int kBoxes = 200;
constexpr int kMen = 30;

// A man's bones: parent index, offset from the parent (root: from the man's place), capsule radius
// and length along y.
struct Bone {
    // -1 marks the root. Any other value must be lower than the bone's own index, because both
    // levels look the parent up among the bones already made.
    int parent;
    Vec3 offset;
    // The length is the whole capsule, round ends included.
    float radius, length;
};
// The loops and the bone array in BareLevel repeat the 11, so a new bone means changing them too.
constexpr Bone kBones[11] = {
    {-1, {0, 1.0f, 0}, 0.15f, 0.3f},        // hips
    {0, {0, 0.2f, 0}, 0.14f, 0.3f},         // spine
    {1, {0, 0.25f, 0}, 0.16f, 0.35f},       // chest
    {2, {0, 0.35f, 0}, 0.12f, 0.25f},       // head
    {2, {-0.25f, 0.2f, 0}, 0.06f, 0.3f},    // left upper arm
    {2, {0.25f, 0.2f, 0}, 0.06f, 0.3f},     // right upper arm
    {4, {0, -0.3f, 0}, 0.05f, 0.3f},        // left forearm
    {5, {0, -0.3f, 0}, 0.05f, 0.3f},        // right forearm
    {0, {-0.12f, -0.1f, 0}, 0.08f, 0.45f},  // left thigh
    {0, {0.12f, -0.1f, 0}, 0.08f, 0.45f},   // right thigh
    {8, {0, -0.45f, 0}, 0.06f, 0.45f},      // left shin
};

// Rows of 20, 6 m apart; the integer division picks the row. Box 47 is column 7 of row 2, at x =
// 42 - 60 = -18 and z = 12 + 20 = 32. The 0.5 height rests a 1 m cube on the ground's top at y =
// 0.
Vec3 BoxPlace(int i) { return Vec3(float(i % 20) * 6.0f - 60.0f, 0.5f, float(i / 20) * 6.0f + 20.0f); }
// Rows of 10, 3 m apart, so the 30 men stand at z 5, 8 and 11, in front of the first boxes at z
// 20.
Vec3 ManPlace(int i) { return Vec3(float(i % 10) * 3.0f - 15.0f, 0.2f, float(i / 10) * 3.0f + 5.0f); }

// Adds the offsets up the parent chain, which is exact only while no bone is rotated, as at the
// start. For man 0's left forearm (bone 6, then 4, 2, 1, 0) the height is 0.2 - 0.3 + 0.2 + 0.25 +
// 0.2 + 1.0 = 1.55.
Vec3 BoneWorld(int man, int b)
{
    Vec3 p = ManPlace(man);
    for (int k = b; k >= 0; k = kBones[k].parent) p += kBones[k].offset;
    return p;
}

struct OurLevel {
    eng::Engine engine;
    // Bound to the engine's world, so it has to be declared after the engine.
    eng::PhysicsWorld& physics = engine.Physics();
    OurLevel()
    {
        eng::GameObject& ground = engine.CreateGameObject("ground");
        ground.SetLayer(eng::Layers::kScenery);
        ground.transform().SetLocalPosition(Vec3(0, -0.5f, 0));
        ground.AddComponent<eng::BoxCollider>().SetSize(Vec3(800, 1, 800));
        for (int i = 0; i < kBoxes; ++i) {
            eng::GameObject& box = engine.CreateGameObject("box");
            box.SetLayer(eng::Layers::kScenery);
            box.transform().SetLocalPosition(BoxPlace(i));
            box.AddComponent<eng::BoxCollider>();
            box.AddComponent<eng::RigidBody>().SetMass(10.0f);
        }
        for (int m = 0; m < kMen; ++m) {
            std::vector<eng::GameObject*> bones;
            for (int b = 0; b < 11; ++b) {
                eng::GameObject& bone = engine.CreateGameObject("bone");
                bone.SetLayer(eng::Layers::kBonePhysics);
                // The parent is set before the position, so that the offset is read in the
                // parent's frame. The root has no parent and gets its world place instead.
                if (kBones[b].parent >= 0) bone.transform().SetParent(&bones[kBones[b].parent]->transform());
                bone.transform().SetLocalPosition(kBones[b].parent >= 0 ? kBones[b].offset
                                                                        : ManPlace(m) + kBones[b].offset);
                auto& cap = bone.AddComponent<eng::CapsuleCollider>();
                cap.SetRadius(kBones[b].radius);
                cap.SetHeight(kBones[b].length);
                bone.AddComponent<eng::RigidBody>().SetMass(5.0f);
                if (kBones[b].parent >= 0) {
                    auto& j = bone.AddComponent<eng::Joint>();
                    // The parent's body already exists, since parents come earlier in the table.
                    j.SetConnectedBody(bones[kBones[b].parent]->GetComponent<eng::RigidBody>());
                    j.SetLinearMotions(eng::Joint::Motion::Locked, eng::Joint::Motion::Locked,
                                       eng::Joint::Motion::Locked);
                    j.SetAngularMotions(eng::Joint::Motion::Limited, eng::Joint::Motion::Limited,
                                        eng::Joint::Motion::Limited);
                    j.SetAngularLimits(-30, 60, 20, 20);
                }
                bones.push_back(&bone);
            }
            bones[0]->GetComponent<eng::RigidBody>()->SetVelocity(Vec3(1, 2, 0));
        }
        physics.Sync();
    }
};

// Member order matters: the world holds pointers to the four members above it, so they must be
// made before it and outlive it. Shapes, bodies and joints come after the world and are therefore
// destroyed before it.
struct BareLevel {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btTypedConstraint>> joints;

    // Makes a body, keeps ownership of it and returns a plain pointer, which stays valid when the
    // vector grows because only the unique_ptrs move. The shape is not owned by the body and must
    // outlive it. Mass 0 makes a static body in Bullet, and its inertia stays zero.
    btRigidBody* Body(btCollisionShape* shape, float mass, const Vec3& at)
    {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_startWorldTransform.setOrigin(btVector3(at.x, at.y, at.z));
        bodies.push_back(std::make_unique<btRigidBody>(info));
        world.addRigidBody(bodies.back().get());
        return bodies.back().get();
    }
    BareLevel()
    {
        world.setGravity(btVector3(0, -9.81f, 0));
        // Bullet takes half extents, so 400, 0.5 and 400 match the 800 by 1 by 800 ground in
        // OurLevel.
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(400, 0.5f, 400)));
        Body(shapes.back().get(), 0, Vec3(0, -0.5f, 0));
        // One shape serves all 200 boxes.
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f)));
        btCollisionShape* box = shapes.back().get();
        for (int i = 0; i < kBoxes; ++i) Body(box, 10.0f, BoxPlace(i));
        for (int m = 0; m < kMen; ++m) {
            btRigidBody* bones[11];
            for (int b = 0; b < 11; ++b) {
                // Bullet's capsule height runs between the centres of the round ends, so both
                // radii come off: the spine's 0.3 - 2 * 0.14 leaves 0.02. The max keeps a short,
                // thick bone from going negative.
                shapes.push_back(std::make_unique<btCapsuleShape>(
                    kBones[b].radius, std::max(0.0f, kBones[b].length - 2 * kBones[b].radius)));
                bones[b] = Body(shapes.back().get(), 5.0f, BoneWorld(m, b));
                if (kBones[b].parent < 0) continue;
                btTransform a = btTransform::getIdentity();
                btTransform p = btTransform::getIdentity();
                // The joint sits at the child's centre, which is the child's offset in the
                // parent's frame. Both bodies start unrotated and exactly that far apart, so the
                // joint begins with no error to correct.
                p.setOrigin(btVector3(kBones[b].offset.x, kBones[b].offset.y, kBones[b].offset.z));
                auto j = std::make_unique<btGeneric6DofSpring2Constraint>(*bones[b], *bones[kBones[b].parent], a, p);
                // Equal lower and upper limits lock an axis, as Locked does in OurLevel.
                j->setLinearLowerLimit(btVector3(0, 0, 0));
                j->setLinearUpperLimit(btVector3(0, 0, 0));
                // Radians for the degrees in OurLevel: 0.52 is about 30, 1.05 about 60 and 0.35
                // about 20.
                j->setAngularLowerLimit(btVector3(-0.52f, -0.35f, -0.35f));
                j->setAngularUpperLimit(btVector3(1.05f, 0.35f, 0.35f));
                // True turns off collisions between the two jointed bodies, whose capsules overlap
                // at the start in places such as hips and spine.
                world.addConstraint(j.get(), true);
                joints.push_back(std::move(j));
            }
            bones[0]->setLinearVelocity(btVector3(1, 2, 0));
        }
    }
    ~BareLevel()
    {
        // Everything leaves the world here because the bodies and joints are destroyed before it,
        // and it would otherwise still point at them. Joints go first, while the bodies they refer
        // to are still in the world.
        for (auto& j : joints) world.removeConstraint(j.get());
        for (auto& b : bodies) world.removeRigidBody(b.get());
    }
};

void FixedStepOurs(benchmark::State& state)
{
    OurLevel level;
    // The world carries over between iterations, so each step starts from where the last one left
    // the bodies.
    for (auto _ : state) level.physics.Step(kStep);
}
BENCHMARK(FixedStepOurs)->Unit(benchmark::kMicrosecond);

void FixedStepBareBullet(benchmark::State& state)
{
    BareLevel level;
    // With 0 substeps Bullet takes exactly one step of the given length and does not accumulate
    // time.
    for (auto _ : state) level.world.stepSimulation(kStep, 0, kStep);
}
BENCHMARK(FixedStepBareBullet)->Unit(benchmark::kMicrosecond);

// Starts 30 m before the origin at a height of 1.6 and drops 0.01 per metre of z, so it is at
// about 1.25 when it reaches the first row of men.
const eng::Ray kAim{Vec3(0, 1.6f, -30), Vec3(0.02f, -0.01f, 1)};

void AimSweepOurs(benchmark::State& state)
{
    OurLevel level;
    // 20 steps of 0.02 s let the world move for 0.4 s before timing; the bare sweep does the same.
    for (int i = 0; i < 20; ++i) level.physics.Step(kStep);
    for (auto _ : state) {
        auto hits =
            level.physics.CastSphereAll(kAim, 0.05f, 10000.0f, eng::Layers::kAimCastMask, eng::Triggers::Include);
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(AimSweepOurs)->Unit(benchmark::kMicrosecond);

void AimSweepBareBullet(benchmark::State& state)
{
    BareLevel level;
    for (int i = 0; i < 20; ++i) level.world.stepSimulation(kStep, 0, kStep);
    struct All : btCollisionWorld::ConvexResultCallback {
        std::vector<float> found;
        // Returning the untouched closest fraction, which starts at 1, keeps the sweep at full
        // length so that farther hits are reported too. Returning the hit's own fraction would cut
        // off everything behind it.
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override
        {
            found.push_back(r.m_hitFraction);
            return m_closestHitFraction;
        }
    };
    btSphereShape sphere(0.05f);
    // Unit length, so that the factor below is the sweep's distance in metres.
    const btVector3 d = btVector3(kAim.Direction.x, kAim.Direction.y, kAim.Direction.z).normalized();
    const btTransform from(btQuaternion::getIdentity(), btVector3(kAim.Origin.x, kAim.Origin.y, kAim.Origin.z));
    const btTransform to(btQuaternion::getIdentity(), from.getOrigin() + d * 10000.0f);
    for (auto _ : state) {
        // A new collector per sweep, or the hits of earlier iterations would pile up in it.
        All all;
        level.world.convexSweepTest(&sphere, from, to, all, 0.0f);
        benchmark::DoNotOptimize(all.found);
    }
}
BENCHMARK(AimSweepBareBullet)->Unit(benchmark::kMicrosecond);

void NavMeshBuildLargestLevel(benchmark::State& state)
{
    eng::Engine engine;
    eng::ComponentRegistry registry;
    // Only physics and navigation types are registered below, and the empty sink drops the
    // registry's warnings.
    registry.SetWarningSink([](std::string_view) {});
    eng::RegisterPhysicsComponents(registry);
    eng::RegisterNavComponents(registry);
    std::string error;
    // Every level has the same 800 m ground; the island carries the most cover.
    const auto doc = eng::SceneLoader::ReadAsset(LONGSHOT_SOURCE_ASSETS, "scenes/Levels/Island.json", error);
    // Without a document there is nothing to build, so the reader's error text becomes the
    // benchmark's message.
    if (!doc) {
        state.SkipWithError(error.c_str());
        return;
    }
    eng::SceneLoader::Build(*doc, engine, registry, "Island");
    eng::NavSurface& surface = *engine.Navigation().Surfaces().at(0);
    // Reading and building the scene stay outside the loop; only the mesh build is timed, repeated
    // on the same surface.
    for (auto _ : state) benchmark::DoNotOptimize(surface.Build());
    state.counters["tiles"] = surface.TileCount();
}
BENCHMARK(NavMeshBuildLargestLevel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
