/*
 * Puts colliders at known places, sends rays and sphere sweeps through them, and compares the hits
 * with distances, points and names worked out by hand. Each test builds its own World, so no state
 * passes between tests. Objects are queried straight after they are made, moved or switched off,
 * and a Tick runs only where a test needs Update or a destruction to happen. Several tests compare
 * whole lists of names, so the nearest-first order of the hits is checked along with their
 * content. The last test also writes a model to disk and compares colliders loaded from it with
 * triangles set directly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/physics/PhysicsComponents.h"
#include "tests/engine/GlbBuilder.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/MeshCollider.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/physics/RigidBody.h"
#include "platform/engine/physics/SphereCollider.h"

namespace {

using eng::Layers;
using eng::Triggers;
using eng::Vec3;

// A sweep's distance is how far the sphere's centre travels, so for a face met head on it is the
// distance to the face less this radius.
constexpr float kAimRadius = 0.05f;
constexpr float kAimLength = 10000.0f;
// Starts at the origin with a unit direction, so along this ray a distance and a z coordinate are
// the same number.
const eng::Ray kAlongZ{Vec3(0.0f), Vec3(0, 0, 1)};

// The engine must be declared before the reference, because members are initialised in declaration
// order and physics is taken from the engine.
struct World {
    eng::Engine engine;
    eng::PhysicsWorld& physics = engine.Physics();

    eng::GameObject& Object(const std::string& name, const Vec3& at, int layer = Layers::kDefault)
    {
        eng::GameObject& go = engine.CreateGameObject(name);
        go.transform().SetLocalPosition(at);
        go.SetLayer(layer);
        return go;
    }
    // The size is the full edge length, centred on the object: a box at z 50 with size 1 has its
    // near face at 49.5.
    eng::BoxCollider& Box(const std::string& name, const Vec3& at, const Vec3& size, int layer = Layers::kDefault)
    {
        auto& box = Object(name, at, layer).AddComponent<eng::BoxCollider>();
        box.SetSize(size);
        return box;
    }
    // Keeps the order of the hits, so callers can check it by comparing lists. By default nothing
    // is filtered out: all bits of the mask are set and triggers are included. A hit without a
    // collider shows as "<gone>" and fails the comparison instead of crashing it.
    std::vector<std::string> SweepNames(eng::LayerMask mask = ~eng::LayerMask{0}, Triggers t = Triggers::Include)
    {
        std::vector<std::string> names;
        for (const auto& h : physics.CastSphereAll(kAlongZ, kAimRadius, kAimLength, mask, t))
            names.push_back(h.GetCollider() ? h.GetCollider()->gameObject().Name() : "<gone>");
        return names;
    }
};

TEST(PhysicsQuery, AimSweepMeetsEachColliderOnceAtItsFirstContact)
{
    World w;
    w.Box("near", Vec3(0, 0, 50), Vec3(1));
    // A long box along the ray: the sweep must report it once, at its near face.
    w.Box("long", Vec3(0, 0, 320), Vec3(1, 1, 40));
    auto& capsule = w.Object("capsule", Vec3(0, 0, 2000)).AddComponent<eng::CapsuleCollider>();
    // The capsule stands across the ray, so its radius alone sets the surface the ray meets: 2000
    // - 0.5 = 1999.5. The height plays no part in it.
    capsule.SetRadius(0.5f);
    capsule.SetHeight(2.0f);

    const auto hits = w.physics.CastSphereAll(kAlongZ, kAimRadius, kAimLength, ~eng::LayerMask{0}, Triggers::Include);
    ASSERT_EQ(hits.size(), 3u);
    // Half the depth comes off each centre: 50 - 0.5 = 49.5 and 320 - 20 = 300. If the long box
    // were reported at its centre or its far face, the distance check would miss by at least 20.
    const struct {
        const char* name;
        float face;  // z of the surface the ray meets
    } expected[] = {{"near", 49.5f}, {"long", 300.0f}, {"capsule", 1999.5f}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i].name);
        ASSERT_NE(hits[i].GetCollider(), nullptr);
        EXPECT_EQ(hits[i].GetCollider()->gameObject().Name(), expected[i].name);
        // For the first box this is 49.5 - 0.05 = 49.45, where the centre of the sphere stops. The
        // point checked next lies on the surface itself, at 49.5.
        EXPECT_NEAR(hits[i].Distance, expected[i].face - kAimRadius, 1e-3f);
        EXPECT_NEAR(hits[i].Point.z, expected[i].face, 2e-3f);
        EXPECT_NEAR(hits[i].Point.x, 0.0f, 2e-3f);
        // The normal points out of the surface, back against the ray.
        EXPECT_NEAR(hits[i].Normal.z, -1.0f, 1e-3f);
    }
}

TEST(PhysicsQuery, AThinSweepFindsASmallBoxFarAway)
{
    World w;
    // The box is a tenth of a metre wide and sits slightly off the ray, yet its half size of 0.05
    // still covers the axis. Near 9000 neighbouring floats are about 0.001 apart, hence the wider
    // tolerance of 0.01 below.
    w.Box("far", Vec3(0.02f, -0.03f, 9000), Vec3(0.1f));
    const auto hits = w.physics.CastSphereAll(kAlongZ, kAimRadius, kAimLength, ~eng::LayerMask{0}, Triggers::Include);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].Distance, 9000.0f - 0.05f - kAimRadius, 0.01f);
}

TEST(PhysicsQuery, MasksAndTriggersDecideWhatASweepMeets)
{
    World w;
    // One collider a metre apart on each aim layer, one on Default and one trigger on a target layer.
    float z = 10.0f;
    // z grows before each box is placed, so the first stands at 12, the second at 14 and so on.
    // Unit boxes two metres apart leave a clear metre between them, and the order along the ray is
    // the order of the layers.
    for (int layer : Layers::kAimCastLayers)
        w.Box(std::string(Layers::LayerToName(layer)), Vec3(0, 0, z += 2), Vec3(1), layer);
    w.Box("Default", Vec3(0, 0, z += 2), Vec3(1));
    // It shares a layer with a solid box, so only the trigger setting can tell the two apart.
    w.Box("Trigger", Vec3(0, 0, z += 2), Vec3(1), Layers::kTargetBody).SetTrigger(true);

    // Written out by hand instead of being built from kAimCastLayers, so a change to that list or
    // to its order fails here.
    const std::vector<std::string> aim{"Hull", "Scenery", "TargetBody", "BoneAnimated", "BonePhysics", "NoShadow"};
    // Takes the list by value, so aim itself stays unchanged for the other cases.
    auto with = [](std::vector<std::string> v, const std::string& s) {
        v.push_back(s);
        return v;
    };
    // The names stand in order of distance: the aim layers, then Default, then the trigger, which
    // was placed last. A mask of 0 selects no layer at all and must give an empty result.
    const struct {
        const char* what;
        eng::LayerMask mask;
        Triggers triggers;
        std::vector<std::string> names;
    } cases[] = {
        {"aim layers, triggers in", Layers::kAimCastMask, Triggers::Include, with(aim, "Trigger")},
        {"aim layers, triggers out", Layers::kAimCastMask, Triggers::Ignore, aim},
        {"target layers only",
         Layers::kTargetMask,
         Triggers::Include,
         {"TargetBody", "BoneAnimated", "BonePhysics", "Trigger"}},
        {"outside the mask", Layers::MaskOf(Layers::kPicking), Triggers::Include, {}},
        {"mask 0", 0, Triggers::Include, {}},
        {"everything", ~eng::LayerMask{0}, Triggers::Include, with(with(aim, "Default"), "Trigger")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(w.SweepNames(c.mask, c.triggers), c.names);
    }
    // The same filters hold for rays.
    EXPECT_EQ(w.physics.CastRayAll(kAlongZ, 1000, Layers::kTargetMask, Triggers::Ignore).size(), 3u);
    // The Hull box at 12 stands in front, so the single cast must look past a nearer collider
    // outside the mask instead of stopping at it.
    const auto first = w.physics.CastRay(kAlongZ, 1000, Layers::MaskOf(Layers::kScenery), Triggers::Ignore);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetCollider()->gameObject().Name(), "Scenery");
    // Scenery is the second box, centred at 14, so its face is at 13.5. A ray has no radius to
    // take off.
    EXPECT_NEAR(first->Distance, 13.5f, 1e-4f);
    EXPECT_FALSE(w.physics.CastRay(kAlongZ, 1000, 0, Triggers::Include));
}

TEST(PhysicsQuery, DisabledInactiveAndDestroyedCollidersLeaveTheQueries)
{
    World w;
    auto& box = w.Box("box", Vec3(0, 0, 20), Vec3(1));
    eng::GameObject& parent = w.Object("parent", Vec3(0, 0, 40));
    auto& child = w.Box("child", Vec3(0), Vec3(1));
    // The child was made at the origin and takes that as its local position under the parent,
    // which puts it at z 40, behind the box at 20. Had it kept its world place, the sweep would
    // start inside it and name it first.
    child.transform().SetParent(&parent.transform());
    ASSERT_EQ(w.SweepNames(), (std::vector<std::string>{"box", "child"}));

    // The two leave in different ways: one collider is switched off itself, the other goes because
    // its parent is inactive. No Tick follows, so the query must notice both at once.
    box.SetEnabled(false);
    parent.SetActive(false);
    EXPECT_TRUE(w.SweepNames().empty());
    box.SetEnabled(true);
    parent.SetActive(true);
    EXPECT_EQ(w.SweepNames(), (std::vector<std::string>{"box", "child"})) << "found again once back";

    // A stored hit outlives its collider: it reads null instead of dangling.
    const auto stored = w.physics.CastRay(kAlongZ, 100, ~eng::LayerMask{0}, Triggers::Include);
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->GetCollider(), &box);
    // From the next tick on box refers to a destroyed component, so the checks after it use only
    // the stored hit and fresh sweeps.
    w.engine.Destroy(box.gameObject());
    w.engine.Tick(0.016f);
    EXPECT_EQ(stored->GetCollider(), nullptr);
    EXPECT_EQ(stored->GetTransform(), nullptr);
    EXPECT_EQ(stored->GetRigidBody(), nullptr);
    EXPECT_EQ(w.SweepNames(), (std::vector<std::string>{"child"}));
}

// Moves its object in Update and casts right after, as the aim cast does.
struct MoveAndCast : eng::Behaviour {
    using Behaviour::Behaviour;
    // Must be set before the first Tick, since Update uses it without a check.
    eng::GameObject* target = nullptr;
    // Called by each Update, so it must be set too: calling an empty std::function throws.
    std::function<void()> then;
    void Update() override
    {
        target->transform().SetLocalPosition(Vec3(5, 0, 30));
        then();
    }
};

TEST(PhysicsQuery, ACastSeesWhatUpdateMovedThisFrame)
{
    World w;
    auto& body = w.Object("body", Vec3(0, 0, 30)).AddComponent<eng::RigidBody>();
    body.SetKinematic(true);
    body.gameObject().AddComponent<eng::SphereCollider>();
    auto& mover = w.engine.CreateGameObject("mover").AddComponent<MoveAndCast>();
    mover.target = &body.gameObject();
    std::vector<std::string> seen;
    mover.then = [&] {
        // Aimed at x 5, where Update puts the body, and not at x 0, where it starts. A query still
        // working with the old place would find nothing there.
        const eng::Ray sideways{Vec3(5, 0, 0), Vec3(0, 0, 1)};
        for (const auto& h : w.physics.CastRayAll(sideways, 100, ~eng::LayerMask{0}, Triggers::Include))
            seen.push_back(h.GetCollider()->gameObject().Name());
    };
    // One tick means one Update and one cast, so the name must be seen exactly once.
    w.engine.Tick(0.016f);
    EXPECT_EQ(seen, std::vector<std::string>{"body"});
}

// A body of a box and a mesh: a cast names the part it meets, the mesh by its own name whichever
// of its triangles it meets (Bullet reports a mesh's triangle where it reports a box's part index).
TEST(PhysicsQuery, ACastAtABoxAndMeshBodyNamesThePartItMeets)
{
    World w;
    eng::GameObject& root = w.Object("body", Vec3(0, 0, 20));
    // The rigid body sits on the root and the colliders on its children, so a hit has to be traced
    // back to the child and not to the body's own object.
    root.AddComponent<eng::RigidBody>().SetKinematic(true);
    eng::GameObject& box = w.Object("box", Vec3(0));
    box.transform().SetParent(&root.transform());
    box.AddComponent<eng::BoxCollider>().SetSize(Vec3(1));
    eng::GameObject& wall = w.Object("mesh", Vec3(4, 0, 0));
    wall.transform().SetParent(&root.transform());
    // Four upright triangles side by side, facing the casts.
    std::vector<Vec3> corners;
    std::vector<std::uint32_t> indices;
    // Each triangle has three corners of its own and is one metre wide at the bottom. With the
    // wall at x 4, the first spans world x 2 to 3 and the last 5 to 6.
    for (int t = 0; t < 4; ++t) {
        const auto first = static_cast<std::uint32_t>(corners.size());
        const float x = static_cast<float>(t) - 2.0f;
        corners.insert(corners.end(), {Vec3(x, -1, 0), Vec3(x + 1, -1, 0), Vec3(x, 1, 0)});
        indices.insert(indices.end(), {first, first + 1, first + 2});
    }
    wall.AddComponent<eng::MeshCollider>().SetTriangles(corners, indices);
    // Each cast from 2.2 on enters a different triangle 0.2 from its upright side. At y -0.3 a
    // triangle is still 0.65 wide, so both the ray and the thin sphere stay well inside it.
    const struct {
        float x;
        const char* part;
    } casts[] = {{0.0f, "box"}, {2.2f, "mesh"}, {3.2f, "mesh"}, {4.2f, "mesh"}, {5.2f, "mesh"}};
    for (const auto& c : casts) {
        SCOPED_TRACE(c.x);
        const eng::Ray ray{Vec3(c.x, -0.3f, 0), Vec3(0, 0, 1)};
        // Rays and sweeps are both tried, since each has to name the right part.
        const auto rayHits = w.physics.CastRayAll(ray, 100.0f, ~eng::LayerMask{0}, Triggers::Include);
        ASSERT_EQ(rayHits.size(), 1u);
        ASSERT_NE(rayHits[0].GetCollider(), nullptr);
        EXPECT_EQ(rayHits[0].GetCollider()->gameObject().Name(), c.part);
        const auto sweepHits = w.physics.CastSphereAll(ray, kAimRadius, 100.0f, ~eng::LayerMask{0}, Triggers::Include);
        ASSERT_EQ(sweepHits.size(), 1u);
        ASSERT_NE(sweepHits[0].GetCollider(), nullptr);
        EXPECT_EQ(sweepHits[0].GetCollider()->gameObject().Name(), c.part);
    }
}

TEST(PhysicsQuery, SweepStartingInsideAColliderAndOrderOfEqualWorlds)
{
    auto build = [](World& w) {
        w.Box("around", Vec3(0), Vec3(2));
        // Three at one distance: the order must not depend on addresses or ids.
        w.Box("b", Vec3(-1.5f, 0, 10), Vec3(2, 2, 1));
        w.Box("a", Vec3(0, 0, 10), Vec3(1));
        // b and c mirror each other about x 0. Their inner edges at -0.5 and 0.5 are both within
        // the 0.6 radius, so the sweep meets them at the same distance and needs a fixed rule to
        // order them.
        w.Box("c", Vec3(1.5f, 0, 10), Vec3(2, 2, 1));
        auto& ground = w.Object("ground", Vec3(0, -0.5f, 0)).AddComponent<eng::MeshCollider>();
        // One large triangle lying at y -0.5. A sphere of radius 0.6 at the origin reaches down to
        // -0.6, so it overlaps the mesh before it moves.
        ground.SetTriangles({{-100, 0, -100}, {100, 0, -100}, {0, 0, 200}}, {0, 1, 2});
    };
    World first;
    build(first);
    // Slightly longer than a unit vector, which is why the normal check below normalises it.
    const eng::Ray ray{Vec3(0), Vec3(0, -0.03f, 1)};
    const auto hits = first.physics.CastSphereAll(ray, 0.6f, 100, ~eng::LayerMask{0}, Triggers::Include);
    ASSERT_GE(hits.size(), 2u);
    EXPECT_EQ(hits[0].GetCollider()->gameObject().Name(), "around");
    // A sweep that starts inside a collider has no surface to report, so the hit takes fixed
    // values: distance 0, the starting point, and a normal straight against the direction.
    EXPECT_EQ(hits[0].Distance, 0.0f);
    EXPECT_EQ(hits[0].Point, Vec3(0.0f));
    EXPECT_NEAR(glm::dot(hits[0].Normal, glm::normalize(ray.Direction)), -1.0f, 1e-5f);
    std::vector<std::string> order;
    for (const auto& h : hits) order.push_back(h.GetCollider()->gameObject().Name());
    EXPECT_NE(std::find(order.begin(), order.end(), "ground"), order.end()) << "the sphere starts touching the mesh";

    // The first world is still alive, so these copies cannot reuse its addresses. An order that
    // depended on pointers could come out differently here.
    for (int round = 0; round < 3; ++round) {
        World again;
        build(again);
        std::vector<std::string> other;
        for (const auto& h : again.physics.CastSphereAll(ray, 0.6f, 100, ~eng::LayerMask{0}, Triggers::Include))
            other.push_back(h.GetCollider()->gameObject().Name());
        EXPECT_EQ(other, order);
    }
}

// A hilly 6 x 6 grid of 2 m cells as the content writes level ground: the drawn model's mesh has
// three corners of its own a triangle (flat shading), the old collider the grid's shared corners.
struct Ground {
    static constexpr int kCells = 6;
    std::vector<Vec3> corners;
    std::vector<std::uint32_t> indices;
    Ground()
    {
        for (int j = 0; j <= kCells; ++j)
            for (int i = 0; i <= kCells; ++i)
                corners.emplace_back(i * 2.0f - 6.0f, std::sin(i * 0.9f) + 0.5f * std::cos(j * 1.3f), j * 2.0f - 6.0f);
        // Corners are stored row by row, seven to a row: (1, 0) is corner 1 and (0, 1) is corner
        // 7.
        const auto at = [](int i, int j) { return static_cast<std::uint32_t>(j * (kCells + 1) + i); };
        for (int j = 0; j < kCells; ++j)
            for (int i = 0; i < kCells; ++i) {
                const std::uint32_t a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
                // Both triangles are wound so that their normals point up. The first cell has
                // corners 0, 1, 8 and 7 and gives 0, 8, 1 and 0, 7, 8.
                indices.insert(indices.end(), {a, c, b, a, d, c});
            }
    }
    std::string Glb() const
    {
        testglb::GlbBuilder b;
        std::vector<glm::vec3> flat;
        std::vector<std::uint16_t> order;
        for (const std::uint32_t i : indices) {
            // The index is taken before the corner is added, so it counts up from 0. The 72
            // triangles need 216 corners, which fits 16 bits.
            order.push_back(static_cast<std::uint16_t>(flat.size()));
            flat.push_back(corners[i]);
        }
        const int node = b.Node("Ground");
        b.m.nodes[std::size_t(node)].mesh = b.Mesh(flat, order);
        // The scene text below asks for the mesh by this name.
        b.m.meshes[0].name = "GroundMesh";
        return b.Bytes();
    }
};

TEST(PhysicsQuery, AMeshColliderFromAModelsMeshIsTheOldTrianglesAndItsShapeIsShared)
{
    // The process id keeps test runs that go on at the same time out of each other's files.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("mesh-collider-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "models");
    const Ground ground;
    // The stream is a temporary, so the file is closed at the end of this statement, before
    // anything loads it.
    std::ofstream(root / "models" / "Ground.glb", std::ios::binary) << ground.Glb();

    World w;
    w.engine.Assets().AddRoot(root);
    eng::ComponentRegistry registry;
    eng::RegisterPhysicsComponents(registry);
    std::vector<std::string> warnings;
    registry.SetWarningSink([&warnings](std::string_view m) { warnings.emplace_back(m); });
    // The grounds overlap in space, so each ray picks the one it wants by layer.
    const int kOld = Layers::kDefault, kNew = Layers::kScenery, kBig = Layers::kHull;
    w.Object("old", Vec3(0.0f), kOld).AddComponent<eng::MeshCollider>().SetTriangles(ground.corners, ground.indices);
    std::string error;
    const auto doc = eng::SceneLoader::Parse(R"({"objects":[
        {"name":"new","components":[{"type":"MeshCollider","model":"models/Ground.glb","mesh":"GroundMesh"}]},
        {"name":"again","components":[{"type":"MeshCollider","model":"models/Ground.glb","mesh":"GroundMesh"}]},
        {"name":"big","scale":[2,2,2],"components":[{"type":"MeshCollider","model":"models/Ground.glb","mesh":"GroundMesh"}]},
        {"name":"wrong","components":[{"type":"MeshCollider","model":"models/Ground.glb","mesh":"Nothing"}]},
        {"name":"both","components":[{"type":"MeshCollider","model":"models/Ground.glb","mesh":"GroundMesh","vertices":[0,0,0]}]}
      ]})",
                                             "scenes/Ground.json", error);
    ASSERT_TRUE(doc) << error;
    const auto roots = eng::SceneLoader::Build(*doc, w.engine, registry, "scenes/Ground.json");
    // All five objects are built, in the order of the text, even where a component was refused.
    // The indices below rely on that.
    ASSERT_EQ(roots.size(), 5u);
    roots[0]->SetLayer(kNew);
    roots[1]->SetLayer(kNew);
    roots[2]->SetLayer(kBig);
    // A mesh the model lacks and a collider of both kinds are refused, each with a warning.
    EXPECT_EQ(warnings.size(), 2u);
    EXPECT_EQ(roots[3]->GetComponent<eng::MeshCollider>(), nullptr);
    EXPECT_EQ(roots[4]->GetComponent<eng::MeshCollider>(), nullptr);

    // Triangle for triangle, the model's mesh holds the old corners in the old order.
    const auto* fromModel = roots[0]->GetComponent<eng::MeshCollider>();
    ASSERT_NE(fromModel, nullptr);
    ASSERT_EQ(fromModel->Indices().size(), ground.indices.size());
    // The model has 216 corners and the old ground 49, so the index values differ. Only the
    // positions they lead to can be compared.
    for (std::size_t k = 0; k < ground.indices.size(); ++k)
        EXPECT_EQ(fromModel->Vertices()[fromModel->Indices()[k]], ground.corners[ground.indices[k]]) << k;

    // A ray down anywhere meets both at one point with one normal; the ground twice the size
    // meets it where the doubled ground is.
    const auto down = [&w](float x, float z, int layer) {
        // The hills stay below 1.5, or 3 when doubled, so a ray from 50 starts above each ground
        // and reaches it.
        return w.physics.CastRay({Vec3(x, 50.0f, z), Vec3(0, -1, 0)}, 100.0f, Layers::MaskOf(layer), Triggers::Ignore);
    };
    for (float x = -5.5f; x < 6.0f; x += 0.7f)
        for (float z = -5.5f; z < 6.0f; z += 0.9f) {
            SCOPED_TRACE(std::to_string(x) + "," + std::to_string(z));
            // Scaling doubles all three axes: a point of height h over (x, z) moves to height 2h
            // over (2x, 2z).
            const auto before = down(x, z, kOld), after = down(x, z, kNew), big = down(x * 2, z * 2, kBig);
            ASSERT_TRUE(before && after && big);
            EXPECT_NEAR(after->Point.y, before->Point.y, 1e-4f);
            EXPECT_NEAR(glm::dot(after->Normal, before->Normal), 1.0f, 1e-5f);
            EXPECT_NEAR(big->Point.y, before->Point.y * 2.0f, 1e-3f);
        }
    // Three colliders name the mesh; its shape was built once.
    EXPECT_EQ(w.physics.SharedMeshShapeCount(), 1u);
    // The collider with its own triangles stays in the world, so the count of 0 below also shows
    // that it takes no shared shape.
    for (eng::GameObject* go : roots) w.engine.Destroy(*go);
    w.engine.Tick(0.0f);
    down(0.0f, 0.0f, kOld);
    EXPECT_EQ(w.physics.SharedMeshShapeCount(), 0u) << "the shape goes with the last collider";
    std::filesystem::remove_all(root);
}

}  // namespace
