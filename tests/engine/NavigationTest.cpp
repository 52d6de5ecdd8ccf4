#include "longshot/SourceTree.h"
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Scene.h"
#include "platform/engine/nav/NavAgent.h"
#include "platform/engine/nav/NavSurface.h"
#include "platform/engine/nav/NavWorld.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/PhysicsComponents.h"
#include "platform/engine/nav/NavComponents.h"

namespace {

using eng::Vec3;

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kRadius = 0.5f;
constexpr float kCell = 0.25f;  // the surface's cell size: the mesh's edges are true to a cell

// A 40 m floor with a wall 10 m wide and 1 m deep across the middle; the agent starts in front.
struct Yard {
    eng::Engine engine;
    std::vector<std::string> warnings;
    eng::NavAgent* agent = nullptr;

    Yard()
    {
        engine.Navigation().SetWarningSink([this](std::string_view w) { warnings.emplace_back(w); });
        Box("floor", Vec3(0, -0.5f, 0), Vec3(40, 1, 40));
        Box("wall", Vec3(0, 1.5f, 0), Vec3(10, 3, 1));
        eng::GameObject& level = engine.CreateGameObject("level");
        eng::NavSurface::Settings s;
        s.AgentRadius = kRadius;
        s.Mask = eng::Layers::MaskOf(eng::Layers::kScenery);
        level.AddComponent<eng::NavSurface>(s);
        eng::GameObject& man = engine.CreateGameObject("man");
        man.transform().SetLocalPosition(Vec3(0, 0, -5));
        agent = &man.AddComponent<eng::NavAgent>();
        agent->SetSpeed(3.0f);
        engine.Tick(kFrame);  // the agent snaps onto the mesh
    }
    void Box(const std::string& name, const Vec3& at, const Vec3& size)
    {
        eng::GameObject& go = engine.CreateGameObject(name);
        go.SetLayer(eng::Layers::kScenery);
        go.transform().SetLocalPosition(at);
        go.AddComponent<eng::BoxCollider>().SetSize(size);
    }
    Vec3 Where() const { return agent->transform().Position(); }
    // Frames until the agent has no path, at most `limit`; fails when a frame puts it inside the
    // wall widened by the agent's radius.
    int Walk(int limit = 1200)
    {
        for (int i = 0; i < limit; ++i) {
            engine.Tick(kFrame);
            // Distance across the ground to the wall's footprint, |x| < 5, |z| < 0.5.
            const Vec3 p = Where();
            const float dx = std::max(0.0f, std::abs(p.x) - 5.0f), dz = std::max(0.0f, std::abs(p.z) - 0.5f);
            EXPECT_GE(std::sqrt(dx * dx + dz * dz), kRadius - kCell)
                << "inside the widened wall at " << p.x << ", " << p.z;
            if (!agent->HasPath()) return i + 1;
        }
        return limit;
    }
};

TEST(Navigation, AnAgentWalksAroundAWallAndStopsDeadAtTheGoal)
{
    Yard y;
    ASSERT_TRUE(y.agent->IsOnMesh());
    ASSERT_TRUE(y.agent->GoTo(Vec3(0, 0, 5)));
    EXPECT_GT(y.agent->RemainingDistance(), 10.0f + 2 * kRadius) << "the way around is longer than straight";
    const int frames = y.Walk();
    EXPECT_LT(frames, 1200);
    EXPECT_FALSE(y.agent->HasPath());
    EXPECT_EQ(y.agent->Velocity(), Vec3(0.0f));
    EXPECT_EQ(y.agent->RemainingDistance(), 0.0f);
    EXPECT_NEAR(y.Where().x, 0.0f, 0.05f);
    EXPECT_NEAR(y.Where().z, 5.0f, 0.05f);
    EXPECT_TRUE(y.warnings.empty());
}

TEST(Navigation, SpeedStopAndGameSpeedHoldTheAgent)
{
    Yard y;
    ASSERT_TRUE(y.agent->GoTo(Vec3(0, 0, 5)));
    for (int i = 0; i < 60; ++i) y.engine.Tick(kFrame);
    ASSERT_GT(glm::length(y.agent->Velocity()), 1.0f);

    // Speed 0 halts at once; the old speed resumes.
    y.agent->SetSpeed(0.0f);
    y.engine.Tick(kFrame);
    Vec3 held = y.Where();
    EXPECT_EQ(y.agent->Velocity(), Vec3(0.0f));
    y.engine.Tick(kFrame);
    EXPECT_EQ(y.Where(), held);
    y.agent->SetSpeed(3.0f);
    for (int i = 0; i < 10; ++i) y.engine.Tick(kFrame);
    EXPECT_GT(glm::length(y.Where() - held), 0.1f);

    // Game speed 0 freezes it.
    y.engine.SetTimeScale(0.0f);
    held = y.Where();
    for (int i = 0; i < 10; ++i) y.engine.Tick(kFrame);
    EXPECT_EQ(y.Where(), held);
    y.engine.SetTimeScale(1.0f);

    // Stopped brakes and keeps the path.
    y.agent->SetStopped(true);
    for (int i = 0; i < 120; ++i) y.engine.Tick(kFrame);
    EXPECT_EQ(y.agent->Velocity(), Vec3(0.0f));
    EXPECT_TRUE(y.agent->HasPath());
    y.agent->SetStopped(false);
    y.Walk();
    EXPECT_NEAR(y.Where().z, 5.0f, 0.05f);
}

TEST(Navigation, WithPositionUpdatesOffTheDriverOwnsTheTransform)
{
    Yard y;
    y.agent->SetUpdatePosition(false);
    const Vec3 start = y.Where();
    ASSERT_TRUE(y.agent->GoTo(Vec3(-8, 0, -5)));
    for (int i = 0; i < 30; ++i) y.engine.Tick(kFrame);
    EXPECT_EQ(y.Where(), start) << "the agent never moves its transform";
    EXPECT_LT(y.agent->NextPosition().x, -0.2f);
    // The root motion hand-off: what the driver writes is where the agent goes on from.
    y.agent->SetNextPosition(Vec3(-6, 0, -5));
    y.agent->SetVelocity(Vec3(-1, 0, 0));
    y.engine.Tick(kFrame);
    EXPECT_NEAR(y.agent->NextPosition().x, -6.0f - 1.0f * kFrame, 0.01f);
    EXPECT_NEAR(y.agent->NextPosition().z, -5.0f, 0.01f);
}

// A push from outside (the player's root motion) slides the agent along the wall it meets
// rather than through it, and a solid block is solid: the floor inside it is no ground to stand on.
TEST(Navigation, APushSlidesAlongTheWallAndABlockHasNoGroundInside)
{
    Yard y;
    y.agent->SetNextPosition(Vec3(0, 0, 5));
    EXPECT_LT(y.agent->NextPosition().z, -0.5f - kRadius + kCell) << "pushed through the wall";
    y.agent->SetNextPosition(Vec3(-3, 0, -5));
    EXPECT_NEAR(y.agent->NextPosition().x, -3.0f, 0.01f) << "an open stride is taken whole";

    y.Box("block", Vec3(12, 1.5f, 12), Vec3(6, 3, 6));
    eng::NavSurface& surface = *y.engine.Navigation().Surfaces().front();
    ASSERT_TRUE(surface.Build());
    // From the floor's height inside it, the nearest ground is the block's top, not the floor.
    const auto inside = surface.Nearest(Vec3(12, 0, 12), 1.0f, 1.0f);
    EXPECT_TRUE(!inside || inside->y > 2.5f) << "walkable floor inside the block";
    const auto top = surface.Nearest(Vec3(12, 3, 12), 1.0f, 1.0f);
    ASSERT_TRUE(top);
    EXPECT_NEAR(top->y, 3.0f, 0.2f);
}

TEST(Navigation, EnablingStartsWhereTheObjectStandsAndOffMeshGoalsAreRefused)
{
    Yard y;
    y.agent->SetEnabled(false);
    y.engine.Tick(kFrame);
    y.agent->transform().SetLocalPosition(Vec3(6, 0, 8));
    y.agent->SetEnabled(true);
    y.engine.Tick(kFrame);
    EXPECT_NEAR(y.agent->NextPosition().x, 6.0f, 0.05f);
    EXPECT_NEAR(y.agent->NextPosition().z, 8.0f, 0.05f);

    ASSERT_TRUE(y.agent->GoTo(Vec3(6, 0, 12)));
    EXPECT_FALSE(y.agent->GoTo(Vec3(100, 0, 100)));
    ASSERT_EQ(y.warnings.size(), 1u);
    EXPECT_NE(y.warnings[0].find("off the navigation mesh"), std::string::npos);
    EXPECT_TRUE(y.agent->HasPath()) << "a refused destination keeps the old path";

    y.agent->PlaceAt(Vec3(-10, 0, 10));
    EXPECT_FALSE(y.agent->HasPath());
    EXPECT_NEAR(y.Where().x, -10.0f, 0.05f);
}

// A walker given a ground look-up is set down where it says at each move the agent makes (enabled,
// walking, placed), while the agent itself walks on the mesh: the same way as a twin without one.
TEST(Navigation, AGroundLookUpSetsTheObjectDownAndLeavesTheRouteAsItWas)
{
    Yard y;
    constexpr float kBelow = 0.15f;  // the look-up's ground under the mesh
    eng::GameObject& walker = y.engine.CreateGameObject("walker");
    walker.transform().SetLocalPosition(Vec3(0, 0, -5));
    eng::NavAgent& grounded = walker.AddComponent<eng::NavAgent>();
    grounded.SetSpeed(3.0f);
    int looks = 0;
    grounded.SetGround([&looks](const Vec3& onMesh) {
        ++looks;
        return onMesh - Vec3(0, kBelow, 0);
    });
    const auto setDown = [&] { return grounded.NextPosition() - Vec3(0, kBelow, 0); };
    y.engine.Tick(kFrame);
    EXPECT_GT(looks, 0) << "enabled: it starts on the ground";
    EXPECT_EQ(walker.transform().Position(), setDown());

    ASSERT_TRUE(y.agent->GoTo(Vec3(0, 0, 5)));
    ASSERT_TRUE(grounded.GoTo(Vec3(0, 0, 5)));
    for (int i = 0; i < 600 && y.agent->HasPath(); ++i) {
        y.engine.Tick(kFrame);
        ASSERT_EQ(grounded.NextPosition(), y.agent->NextPosition()) << "frame " << i << ": the route changed";
        ASSERT_EQ(walker.transform().Position(), setDown()) << "frame " << i;
    }
    EXPECT_FALSE(grounded.HasPath()) << "arrived with its twin";
    EXPECT_NEAR(walker.transform().Position().z, 5.0f, 0.05f);

    grounded.PlaceAt(Vec3(-10, 0, 10));
    EXPECT_EQ(walker.transform().Position(), setDown());
}

// Every hide point of a level's layouts that the player walks to stands on its scene's mesh.
TEST(Navigation, HidePointsOfTheShippedLayoutsLieOnTheirScenesMesh)
{
    const std::string root = LONGSHOT_SOURCE_ASSETS;
    for (const char* kind :
         {"Desert", "Island", "Snow", "Valley", "Desert_Night", "Island_Night", "Snow_Night", "Valley_Night"}) {
        SCOPED_TRACE(kind);
        eng::Engine engine;
        // The ground's collider is the terrain model's mesh.
        engine.Assets().AddRoot(root);
        eng::ComponentRegistry registry;
        registry.SetWarningSink([](std::string_view) {});
        eng::RegisterPhysicsComponents(registry);
        eng::RegisterNavComponents(registry);
        std::string error;
        const auto doc = eng::SceneLoader::ReadAsset(root, std::string("scenes/Levels/") + kind + ".json", error);
        ASSERT_TRUE(doc) << error;
        eng::SceneLoader::Build(*doc, engine, registry, kind);
        ASSERT_EQ(engine.Navigation().Surfaces().size(), 1u) << "each level scene has one surface";
        eng::NavSurface& surface = *engine.Navigation().Surfaces()[0];
        ASSERT_TRUE(surface.Build());

        std::ifstream layouts(root + "/layouts/" + kind + ".txt");
        ASSERT_TRUE(layouts) << "no layouts for " << kind;
        int points = 0;
        for (std::string line; std::getline(layouts, line);) {
            if (line.empty()) continue;
            const auto entry = nlohmann::json::parse(line);
            for (const auto& area : entry["LevelData"]["m_ScenesAreaDatas"]) {
                // The player rides the carrier into such an area: he stands in the helicopter.
                if (area["m_PlayerPointData"]["m_CarrierType"] != 0) continue;
                const std::string path = area["m_PlayerPointData"]["m_PlayerHidePointTransform"];
                eng::Transform* at = nullptr;
                for (eng::GameObject* go : engine.ObjectsInScene(kind))
                    if (!go->transform().Parent())
                        if (auto slash = path.find('/'); go->Name() == path.substr(0, slash))
                            at = go->transform().Find(path.substr(slash + 1));
                ASSERT_NE(at, nullptr) << path;
                const Vec3 p = at->Position();
                const auto on = surface.Nearest(p, 0.5f, 0.5f);
                ASSERT_TRUE(on) << path;
                EXPECT_LE(glm::length(*on - p), 0.5f) << path;
                ++points;
            }
        }
        EXPECT_GT(points, 0);
    }
}

// A scene loaded by the scene manager has its mesh ready before anything walks: built at load
// with one line when no baked file is beside it, taken from the baked file when it was made from
// the same ground, and built again, with one line, when the ground has changed since.
TEST(Navigation, ASceneTakesItsBakedMeshAndBuildsAtLoadOnlyWhenTheFileIsMissingOrStale)
{
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("longshot-navbake-" + std::to_string(::getpid()));
    fs::create_directories(root / "scenes");
    const auto write = [&](float wallX) {
        nlohmann::json floor = {{"name", "Floor"},
                                {"layer", "Scenery"},
                                {"position", {0, -0.5, 0}},
                                {"components", {{{"type", "BoxCollider"}, {"size", {40, 1, 40}}}}}};
        nlohmann::json wall = {{"name", "Wall"},
                               {"layer", "Scenery"},
                               {"position", {wallX, 1.5, 0}},
                               {"components", {{{"type", "BoxCollider"}, {"size", {10, 3, 1}}}}}};
        nlohmann::json ground = {{"name", "Ground"},
                                 {"components", {{{"type", "NavSurface"}, {"layers", {"Scenery"}}}}}};
        std::ofstream(root / "scenes/Yard.json") << nlohmann::json{{"objects", {floor, wall, ground}}}.dump();
    };
    struct Load {
        std::vector<std::string> lines;
        bool built = false;
        int tiles = 0;
        bool walks = false;
    };
    const auto load = [&] {
        Load out;
        eng::Engine engine;
        engine.Navigation().SetWarningSink([&](std::string_view w) { out.lines.emplace_back(w); });
        eng::SceneManager scenes(engine, root);
        eng::Scene* scene = nullptr;
        scenes.LoadSceneAsync("scenes/Yard.json", 0, {nullptr, [&](eng::Scene& s, float) { scene = &s; }, nullptr});
        scenes.Update();
        EXPECT_NE(scene, nullptr);
        if (scene == nullptr) return out;
        eng::NavSurface* surface = scene->FindComponent<eng::NavSurface>();
        out.built = surface != nullptr && surface->IsBuilt();
        out.tiles = surface != nullptr ? surface->TileCount() : 0;
        if (out.built) {
            out.walks = surface->Nearest(Vec3(0, 0, -5)).has_value() && !surface->Nearest(Vec3(0, 0, 0), 0.1f, 0.5f);
            EXPECT_TRUE(surface->SaveBaked(eng::NavSurface::BakedFileOf(root / "scenes/Yard.json", 0)));
        }
        return out;
    };

    write(0.0f);
    const Load first = load();
    EXPECT_TRUE(first.built);
    EXPECT_TRUE(first.walks) << "the ground in front of the wall, none inside it";
    ASSERT_EQ(first.lines.size(), 1u) << "one line for a build at load";
    EXPECT_NE(first.lines[0].find("missing"), std::string::npos) << first.lines[0];
    ASSERT_TRUE(fs::exists(root / "scenes/Yard.nav"));

    const Load baked = load();
    EXPECT_TRUE(baked.built);
    EXPECT_TRUE(baked.walks);
    EXPECT_EQ(baked.tiles, first.tiles);
    EXPECT_TRUE(baked.lines.empty()) << "the baked mesh is taken without a build: " << baked.lines.front();

    write(12.0f);  // the wall moved: the file speaks of other ground
    const Load moved = load();
    EXPECT_TRUE(moved.built);
    ASSERT_EQ(moved.lines.size(), 1u);
    EXPECT_NE(moved.lines[0].find("stale"), std::string::npos) << moved.lines[0];

    std::ofstream(root / "scenes/Yard.nav", std::ios::trunc) << "LSNV not a mesh";
    const Load broken = load();
    EXPECT_TRUE(broken.built) << "a broken file is built over";
    ASSERT_EQ(broken.lines.size(), 1u);
    EXPECT_NE(broken.lines[0].find("unreadable"), std::string::npos) << broken.lines[0];
    fs::remove_all(root);
}

}  // namespace
