// Each level scene drawn for real from the first fought area's hide point, as the player first
// looks out: sky over the land, land under the sky, and each night scene darker than its day.
// LONGSHOT_SCENE_SHOTS=DIR keeps the pictures there to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <map>
#include <string>

#include "game/targets/SceneLighting.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineComponents.h"
#include "platform/engine/SceneLoader.h"
#include "game/core/AssetPaths.h"
#include "game/models/LevelLayoutText.h"
#include "tests/desktop/DesktopFixture.h"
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

}  // namespace
