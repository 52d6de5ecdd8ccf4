// The level props as a scene file places them (through the generator's own objects, nested below a
// level root): built with their set pieces linked, set off, and standing again after a restore.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/targets/MachineComponents.h"
#include "game/targets/SceneSetPieceManager.h"
#include "game/targets/SceneTent.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineComponents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/PhysicsComponents.h"
#include "platform/engine/physics/RigidBody.h"
#include "platform/engine/physics/SphereCollider.h"
#include "tests/content/ContentSupport.h"
#include "tools/contentgen/Machines.h"

namespace {

using content_test::kAssets;
using contentgen::Json;
using eng::Vec3;

// Used both as the engine's fixed step and as the time passed to Tick, so one tick in Run advances
// the clock by one physics step's worth.
constexpr float kStep = 0.02f;

// Build must run before anything else here is used: until then m_Manager is null and m_Props is
// empty, so Bodies and Poses would throw from at().
class LevelProps : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Engine.Assets().AddRoot(kAssets);
        m_Engine.SetFixedDeltaTime(kStep);
        eng::RegisterEngineComponents(m_Registry);
        eng::RegisterPhysicsComponents(m_Registry);
        game::RegisterMachineComponents(m_Registry);
        // Warnings are only gathered here, because a sink cannot tell which test step raised them.
        // Build turns them into failures once the scene stands.
        m_Registry.SetWarningSink([this](std::string_view w) { m_Warnings.emplace_back(w); });
    }

    // A level with the ground, the props side by side below "Level/SetPieces" (wave 0, so they act
    // outside a level session) and the manager listing them.
    void Build(const std::vector<std::string>& props)
    {
        // The ASSERT lines below return from Build alone, not from the test that called it. That
        // is why each test checks HasFailure() straight after calling it.
        Json pieces = contentgen::Object("SetPieces");
        Json origins = Json::array();
        float x = 0.0f;
        for (const std::string& prop : props) {
            // One path serves twice: it names the object to generate and is the entry the manager
            // lists in sceneOrigins. "Tent" gives "Level/SetPieces/Tent1", and the lookup at the
            // end of Build asks for "Tent1" below "SetPieces", so the suffix must agree in both
            // places.
            const std::string path = "Level/SetPieces/" + prop + "1";
            Json object = contentgen::PropObject(prop, path, 0);
            object["position"] = contentgen::Vec(glm::vec3(x, 0.0f, 0.0f));
            contentgen::Child(pieces, std::move(object));
            origins.push_back(path);
            // Props stand at x = 0, 30, 60 and so on, which keeps one prop's falling pieces away
            // from the next. The ground is 400 wide around x = 0 and so ends at 200; the seventh
            // prop, at 180, is the last that still has ground under it.
            x += 30.0f;
        }
        // Added after the loop because the component takes its own copy of the origins, which must
        // be complete by then.
        contentgen::Component(pieces, Json{{"type", "SceneSetPieceManager"}, {"sceneOrigins", origins}});
        Json ground = contentgen::Object("Ground", {0.0f, -0.5f, 0.0f});
        ground["layer"] = "NoShadow";
        contentgen::Component(ground, contentgen::BoxCollider(glm::vec3(0.0f), {400.0f, 1.0f, 100.0f}));
        Json level = contentgen::Object("Level");
        contentgen::Child(level, std::move(ground));
        contentgen::Child(level, std::move(pieces));
        const Json file{{"format", 1}, {"objects", Json::array({level})}};

        std::string error;
        // The objects go out as text and back through the parser, so the props take the same road
        // as a scene read from disk.
        const auto document = eng::SceneLoader::Parse(file.dump(), "props.json", error);
        ASSERT_TRUE(document) << error;
        const auto roots = eng::SceneLoader::Build(*document, m_Engine, m_Registry, "props");
        ASSERT_EQ(roots.size(), 1u);
        for (const std::string& w : m_Warnings) ADD_FAILURE() << w;
        eng::Transform* set = roots.front()->transform().Find("SetPieces");
        ASSERT_NE(set, nullptr);
        m_Manager = set->gameObject().GetComponent<game::SceneSetPieceManager>();
        ASSERT_NE(m_Manager, nullptr);
        for (const std::string& prop : props) {
            eng::Transform* root = set->Find(prop + "1");
            ASSERT_NE(root, nullptr) << prop;
            m_Props[prop] = &root->gameObject();
        }
    }

    std::vector<eng::RigidBody*> Bodies(const std::string& prop) const
    {
        return m_Props.at(prop)->GetComponentsInChildren<eng::RigidBody>(true);
    }
    // A snapshot of world positions keyed by body. It keeps no rotations, so a piece that only
    // turns on the spot counts as unmoved.
    std::map<eng::RigidBody*, Vec3> Poses(const std::string& prop) const
    {
        std::map<eng::RigidBody*, Vec3> poses;
        for (eng::RigidBody* body : Bodies(prop)) poses[body] = body->transform().Position();
        return poses;
    }
    // Compares the bodies' present positions with an earlier snapshot and returns the largest
    // distance. The bodies in the snapshot must still exist, since they are read through their
    // pointers. An empty snapshot gives 0, which passes every "stands still" check.
    static float FarthestMove(const std::map<eng::RigidBody*, Vec3>& from)
    {
        float farthest = 0.0f;
        for (const auto& [body, at] : from)
            farthest = std::max(farthest, glm::distance(body->transform().Position(), at));
        return farthest;
    }
    // Run(0.1f) makes about five ticks of 0.02. The float sum can fall just short of the limit and
    // add one more, so tests should not count on an exact number of ticks.
    void Run(float seconds)
    {
        for (float t = 0.0f; t < seconds; t += kStep) m_Engine.Tick(kStep);
    }

    eng::Engine m_Engine;
    eng::ComponentRegistry m_Registry;
    std::vector<std::string> m_Warnings;
    // This pointer and those in m_Props only observe objects that were built into m_Engine.
    game::SceneSetPieceManager* m_Manager = nullptr;
    std::map<std::string, eng::GameObject*> m_Props;
};

TEST_F(LevelProps, AnExplosionBringsEveryPropDownAndARestoreStandsThemUpAgain)
{
    const std::vector<std::string> props = contentgen::PropNames();
    Build(props);
    ASSERT_FALSE(HasFailure());
    Run(0.1f);
    m_Manager->PrepareAll();
    EXPECT_FALSE(m_Props.at("Cloud")->ActiveSelf()) << "the cloud hides once the fight begins";
    std::map<std::string, std::map<eng::RigidBody*, Vec3>> standing;
    // Taken after PrepareAll and used as the one baseline for all three comparisons: waiting,
    // fallen and restored.
    for (const std::string& prop : props) standing[prop] = Poses(prop);
    Run(1.0f);
    for (const std::string& prop : props)
        EXPECT_LT(FarthestMove(standing[prop]), 1e-3f) << prop << " stands still until set off";

    m_Manager->TriggerAll();
    Run(2.0f);
    for (const std::string& prop : props) {
        // PrepareAll has already hidden the cloud, so it is not expected to have bodies that fall.
        if (prop == "Cloud") continue;
        // Without this, a prop that lost its bodies would fail below with a distance of 0 and no
        // hint of the cause.
        EXPECT_FALSE(standing[prop].empty()) << prop << " has loose bodies";
        EXPECT_GT(FarthestMove(standing[prop]), 0.5f) << prop << " comes down";
    }

    m_Manager->RestoreAll();
    Run(0.5f);
    EXPECT_TRUE(m_Props.at("Cloud")->ActiveSelf());
    for (const std::string& prop : props) {
        EXPECT_LT(FarthestMove(standing[prop]), 1e-3f) << prop << " stands where it stood";
        // A restored body has to be kinematic again, or gravity would pull the prop down without
        // any trigger.
        for (eng::RigidBody* body : Bodies(prop)) EXPECT_TRUE(body->IsKinematic()) << prop;
    }
}

// The tent's own volume hears a man's body land in it; scenery falling in does nothing.
TEST_F(LevelProps, ATentFallsWhenABodyLandsInItsVolume)
{
    // A single prop is placed at x = 0, so the spheres dropped at x = 0 below come down on the
    // tent.
    Build({"Tent"});
    ASSERT_FALSE(HasFailure());
    auto* tent = m_Props.at("Tent")->GetComponent<game::SceneTent>();
    ASSERT_NE(tent, nullptr);
    m_Manager->PrepareAll();
    const auto standing = Poses("Tent");
    // Both spheres are alike in size and height, so the layer is what decides whether the tent
    // reacts. They differ in z as well, which keeps the second from landing on the first, still
    // lying there.
    const auto drop = [this](int layer, const Vec3& at) {
        eng::GameObject& go = m_Engine.CreateGameObject("falling");
        go.SetLayer(layer);
        go.transform().SetPosition(at);
        go.AddComponent<eng::SphereCollider>().SetRadius(0.3f);
        go.AddComponent<eng::RigidBody>();
    };
    drop(eng::Layers::kScenery, Vec3(0.0f, 4.0f, 1.0f));
    // Under ordinary gravity a fall of 4 m takes about 0.9 s, so one second is enough for the
    // sphere to reach the tent before the checks.
    Run(1.0f);
    EXPECT_FALSE(tent->IsTriggered());
    EXPECT_LT(FarthestMove(standing), 1e-3f);

    drop(eng::Layers::kBonePhysics, Vec3(0.0f, 4.0f, -1.0f));
    Run(2.0f);
    EXPECT_TRUE(tent->IsTriggered());
    EXPECT_GT(FarthestMove(standing), 0.5f) << "the cloth and poles come down";
}

}  // namespace
