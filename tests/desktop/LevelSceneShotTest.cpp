// Each level scene drawn for real from the first fought area's hide point, as the player first
// looks out: sky over the land, land under the sky, and each night scene darker than its day.
// LONGSHOT_SCENE_SHOTS=DIR keeps the pictures there to look at.
#include "longshot/SourceTree.h"
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <map>
#include <string>
#include <vector>

#include "app/DesktopSession.h"
#include "game/level/CameraRig.h"
#include "game/models/DataLevel.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataTarget.h"
#include "game/targets/SceneLighting.h"
#include "game/targets/TargetableEntity.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineComponents.h"
#include "platform/engine/SceneLoader.h"
#include "game/core/AssetPaths.h"
#include "game/models/LevelLayoutText.h"
#include "tests/desktop/DesktopFixture.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"
#include "tests/support/LevelFixture.h"
#include "tools/contentgen/Levels.h"

namespace {

class LevelSceneShot : public test::DesktopTest {
protected:
    struct Shot {
        test::Frame scene, skyOnly;
    };

    // The scene from level 1's first fought area, and the same view with the land and everything
    // on it hidden, which leaves the sky alone.
    Shot Take(const std::string& kind)
    {
        eng::Engine engine;
        engine.Assets().AddRoot(LONGSHOT_SOURCE_ASSETS);
        eng::ComponentRegistry registry;
        registry.SetWarningSink([](std::string_view) {});
        eng::RegisterEngineComponents(registry);
        registry.Register<game::SceneLighting>(game::SceneLighting::TypeName);
        std::string error;
        const auto doc = eng::SceneLoader::ReadAsset(LONGSHOT_SOURCE_ASSETS, "scenes/Levels/" + kind + ".json", error);
        EXPECT_TRUE(doc) << error;
        Shot shot;
        if (!doc) return shot;
        eng::SceneLoader::Build(*doc, engine, registry, kind);
        m_Platform->Attach(engine);

        eng::GameObject *geometry = nullptr, *points = nullptr;
        for (eng::GameObject* go : engine.ObjectsInScene(kind)) {
            if (go->transform().Parent()) continue;
            if (auto* lighting = go->GetComponent<game::SceneLighting>()) lighting->ApplyLighting();
            if (go->Name() == "Geometry") geometry = go;
            if (go->Name() == "Points") points = go;
        }
        EXPECT_NE(geometry, nullptr);
        eng::Transform* hide = points ? points->transform().Find("Level1/Area1/HidePoint") : nullptr;
        EXPECT_NE(hide, nullptr);
        if (!geometry || !hide) return shot;

        // The player's eye in the area's stance.
        std::ifstream file(std::filesystem::path(LONGSHOT_SOURCE_ASSETS) / game::AssetPaths::GetLevelDataAsset(kind));
        std::stringstream text;
        text << file.rdbuf();
        const auto layouts = game::LevelLayoutText::Read(text.str());
        EXPECT_TRUE(layouts.Ok() && !layouts.Entries.empty() && layouts.Entries[0].LevelData);
        if (!layouts.Ok() || layouts.Entries.empty() || !layouts.Entries[0].LevelData) return shot;
        const game::LevelSerializationData& level = *layouts.Entries[0].LevelData;
        const game::SceneSerializationAreaData* area = level.GetAreaData(1);
        EXPECT_NE(area, nullptr);
        if (!area) return shot;
        const float eyeHeight = contentgen::StanceEyeHeight(static_cast<int>(area->m_PlayerPointData.m_BlindageType));

        eng::GameObject& eye = engine.CreateGameObject("Eye");
        eye.transform().SetPosition(hide->Position() + eng::Vec3(0.0f, eyeHeight, 0.0f));
        eye.transform().SetRotation(hide->Rotation());
        auto& camera = eye.AddComponent<eng::Camera>();
        camera.SetFieldOfView(50.0f);
        camera.SetFarClipPlane(1500.0f);
        camera.SetDepth(10.0f);  // over the scene's own cameras
        m_Platform->Prepare(engine);
        engine.Tick(1.0f / 60.0f);
        shot.scene = Read();
        geometry->SetActive(false);
        engine.Tick(1.0f / 60.0f);
        shot.skyOnly = Read();
        m_Platform->Detach(engine);
        if (const char* dir = std::getenv("LONGSHOT_SCENE_SHOTS")) {
            std::filesystem::create_directories(dir);
            shot.scene.Save(std::filesystem::path(dir) / (kind + ".png"));
        }
        return shot;
    }

    // The share of pixels in rows [y0, y1) that match the other frame's pixel.
    static double SameShare(const test::Frame& a, const test::Frame& b, int y0, int y1)
    {
        int same = 0, all = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < a.size.x; ++x, ++all) {
                const glm::ivec4 p = b.At(x, y);
                same += a.Near(x, y, glm::ivec3(p), 3) ? 1 : 0;
            }
        return all ? static_cast<double>(same) / all : 0.0;
    }

    static double Brightness(const test::Frame& f)
    {
        double sum = 0.0;
        for (std::size_t i = 0; i + 3 < f.rgba.size(); i += 4)
            sum += 0.3 * f.rgba[i] + 0.59 * f.rgba[i + 1] + 0.11 * f.rgba[i + 2];
        return sum / static_cast<double>(f.rgba.size() / 4);
    }
};

TEST_F(LevelSceneShot, EverySceneShowsSkyOverLandAndEachNightIsDarkerThanItsDay)
{
    std::map<std::string, double> brightness;
    for (const std::string kind :
         {"Desert", "Island", "Snow", "Valley", "Desert_Night", "Island_Night", "Snow_Night", "Valley_Night"}) {
        SCOPED_TRACE(kind);
        const Shot shot = Take(kind);
        ASSERT_GT(shot.scene.size.y, 0);
        const int h = shot.scene.size.y, band = h / 10;
        // Rows are counted from the bottom.
        EXPECT_GT(SameShare(shot.scene, shot.skyOnly, h - band, h), 0.9) << "no sky in the top rows";
        EXPECT_LT(SameShare(shot.scene, shot.skyOnly, 0, band), 0.1) << "no land in the bottom rows";
        const glm::ivec4 corner = shot.scene.At(0, 0);
        EXPECT_GT(shot.scene.CountOther({0, 0, shot.scene.size.x, h}, glm::ivec3(corner), 8), h * shot.scene.size.x / 4)
            << "the picture is nearly one colour";
        brightness[kind] = Brightness(shot.scene);
    }
    for (const char* day : {"Desert", "Island", "Snow", "Valley"})
        EXPECT_LT(brightness[std::string(day) + "_Night"], brightness[day] * 0.5) << day;
}

// A level played to its first hide point, then looked at in the window as the player sees it: the
// rig's view with the scope closed, then through the open scope. LONGSHOT_PLAY_SHOTS=DIR keeps the
// pictures; LONGSHOT_PLAY_LEVELS="1 21 ..." picks the levels looked at.
class LevelInPlayShot : public test::DesktopTest {
protected:
    struct Look {
        test::Frame closed, open;
        // Per target of the area: pixels of the closed view that change when it is hidden.
        std::vector<int> seen;
    };

    void SetUp() override {}
    void TearDown() override
    {
        m_Session.reset();
        m_Game.reset();
        m_Platform.reset();
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) m_Session->Frame(1.0f / 60.0f);
    }
    // Pixels whose brightness differs by more than a few steps.
    static int Changed(const test::Frame& a, const test::Frame& b)
    {
        int n = 0;
        for (std::size_t i = 0; i + 3 < a.rgba.size() && i + 3 < b.rgba.size(); i += 4) {
            int d = 0;
            for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c])));
            n += d > 6 ? 1 : 0;
        }
        return n;
    }

    Look Play(int levelId)
    {
        Look look;
        m_Game = std::make_unique<test::TestGame>();
        EXPECT_TRUE(test::BootToMenu(*m_Game));
        EXPECT_TRUE(test::EnterLevel(*m_Game, levelId));
        // Headless up to the hide point: the walk needs no picture.
        const bool there = m_Game->StepUntil(
            [] { return test::Level().GetLevelState() == game::LevelState::WaitingOpenScope; }, 20000);
        EXPECT_TRUE(there) << "level " << levelId << " never reached its first hide point";
        if (!there) return look;

        OpenHiddenWindow({540, 960}, LONGSHOT_SOURCE_ASSETS);
        if (!m_Platform) return look;
        m_Session = std::make_unique<DesktopSession>(m_Game->App(), *m_Platform);
        Frames(3);
        look.closed = Read();
        for (const auto& [id, target] : game::GetDataManager<game::DataTarget>()->DicEntityTarget()) {
            target->gameObject().SetActive(false);
            Frames(1);
            look.seen.push_back(Changed(look.closed, Read()));
            target->gameObject().SetActive(true);
        }
        Frames(1);
        EXPECT_TRUE(test::OpenScopeByTap(*m_Game));
        Frames(60);
        look.open = Read();
        if (const char* dir = std::getenv("LONGSHOT_PLAY_SHOTS")) {
            std::filesystem::create_directories(dir);
            const std::string name = "level" + std::to_string(levelId);
            look.closed.Save(std::filesystem::path(dir) / (name + ".closed.png"));
            look.open.Save(std::filesystem::path(dir) / (name + ".open.png"));
        }
        m_Session.reset();
        m_Game.reset();
        m_Platform.reset();
        return look;
    }

    std::unique_ptr<test::TestGame> m_Game;
    std::unique_ptr<DesktopSession> m_Session;
};

// The mean brightness of rows [y0, y1), counted from the bottom.
double RowsBrightness(const test::Frame& f, int y0, int y1)
{
    double sum = 0.0;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < f.size.x; ++x) {
            const glm::ivec4 p = f.At(x, y);
            sum += 0.3 * p.r + 0.59 * p.g + 0.11 * p.b;
        }
    return sum / std::max(1, (y1 - y0) * f.size.x);
}

TEST_F(LevelInPlayShot, ANightLevelShowsItsLandAndMenMoonlitBeforeTheScopeOpens)
{
    // A night level and its day twin.
    std::vector<int> levels{1, 21};
    if (const char* list = std::getenv("LONGSHOT_PLAY_LEVELS")) {
        levels.clear();
        std::istringstream in(list);
        for (int id; in >> id;) levels.push_back(id);
    }
    std::map<int, double> land;
    for (int id : levels) {
        SCOPED_TRACE("level " + std::to_string(id));
        const Look look = Play(id);
        ASSERT_GT(look.closed.size.y, 0);
        const int h = look.closed.size.y;
        // The land beyond the player's cover, over the HUD's bottom bar.
        land[id] = RowsBrightness(look.closed, h * 55 / 100, h * 75 / 100);
        EXPECT_GT(land[id], 30.0) << "the land is black before the scope opens";
        EXPECT_TRUE(std::any_of(look.seen.begin(), look.seen.end(), [](int px) { return px >= 50; }))
            << "no man of the area shows in the view";
    }
    if (land.count(1) && land.count(21)) {
        EXPECT_LT(land[21], land[1] * 0.6) << "the night is as light as the day";
    }
}

}  // namespace
