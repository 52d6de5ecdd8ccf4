/*
 * Enters real level scenes from the menu and checks what the level procedure has set up by then:
 * the session's layout, the engine's render settings, the camera rig and the controller. The first
 * test runs two levels in one game, going back to the menu between them. The second edits a copy
 * of a scene file before the game starts, so that one expected part is gone, and checks the log
 * line and whether a controller and rig were taken up.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "game/level/CameraRig.h"
#include "game/models/LevelSession.h"
#include "game/models/LevelSerializationData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"

namespace {

using game::LevelControl;
using game::LevelResult;
using game::LevelState;
using game::ProcedureLevel;
using game::ProcedureMenu;
using test::Control;

TEST(ProcedureLevelEntry, BindsTheLevelsLayoutAppliesTheScenesLightingAndSetsUpItsCameraRig)
{
    struct Case {
        int levelId;
        const char* scene;
        eng::Vec4 fogColor;
    };
    const Case cases[] = {{3, "scenes/Levels/Desert.json", {0.884f, 0.83f, 0.65f, 1.0f}},
                          {14, "scenes/Levels/Island.json", {0.515f, 0.695f, 0.47f, 1.0f}}};
    test::TestGame game;
    ASSERT_TRUE(test::BootToMenu(game));
    // Both levels run in the same game, so the second pass also shows that the fog and session of
    // the first were replaced.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelId);
        ASSERT_TRUE(test::EnterLevel(game, c.levelId));
        game::LevelSession& session = *test::Level().CurrentLevel();
        ASSERT_NE(session.Layout(), nullptr);
        EXPECT_EQ(session.Layout()->m_LevelId, session.Level()->GetSceneAreaId());

        const eng::RenderSettings& lit = game.App().Engine().GetRenderSettings();
        EXPECT_TRUE(lit.Fog);
        EXPECT_EQ(lit.FogColor, c.fogColor);
        EXPECT_EQ(lit.Sun, "Sun");

        const eng::Scene* scene = test::Scenes(game).GetScene(c.scene);
        ASSERT_NE(scene, nullptr);
        game::CameraRig* rig = scene->FindComponent<game::CameraRig>(ProcedureLevel::CAMERA_RIG_OBJECT_NAME);
        ASSERT_NE(rig, nullptr);
        EXPECT_EQ(test::LevelProcedure(game).LevelCameraControl(), rig);
        EXPECT_EQ(rig->Session(), &session);
        EXPECT_FLOAT_EQ(rig->ShootFarClipPlane(), 1500.0f);
        EXPECT_FLOAT_EQ(rig->GunDragLerp(), game::CameraRig::DEFAULT_GUN_DRAG_LERP);
        EXPECT_TRUE(Control(game).IsInitialised());
        EXPECT_EQ(Control(game).Session(), &session);
        EXPECT_EQ(test::Level().GameType(), LevelResult::None);

        // Leaving has to detach the rig from its session. The rig pointer is read after the menu
        // is entered, so the scene object must still exist then.
        test::ChangeLevelState(game, LevelState::Exit);
        ASSERT_TRUE(test::StepUntilProcedure<ProcedureMenu>(game, 5));
        EXPECT_EQ(rig->Session(), nullptr);
    }
}

// A level scene whose layout holder or camera rig is missing: logged, nothing drives the level,
// and it can still be left. A missing lighting is only warned about.
TEST(ProcedureLevelEntry, AMissingLayoutHolderOrCameraRigIsLoggedAndLeavesTheLevelIdle)
{
    struct Case {
        const char* object;
        fw::LogLevel level;
        const char* line;
        bool controlled;
    };
    // The lighting is looked up on the 'LevelLayout' object, hence that name in the third line.
    // Only this case still gets a controller and a rig.
    const Case cases[] = {{"LevelLayout", fw::LogLevel::Error, "has no layout holder on 'LevelLayout'", false},
                          {"CameraRig", fw::LogLevel::Error, "has no camera rig on 'CameraRig'", false},
                          {"SceneLighting", fw::LogLevel::Warning, "has no lighting on 'LevelLayout'", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        test::AssetCopy assets;
        const auto file = assets / "scenes/Levels/Desert.json";
        nlohmann::json scene = nlohmann::json::parse(std::ifstream(file));
        for (nlohmann::json& object : scene["objects"]) {
            if (object["name"] == c.object) object["name"] = "Renamed";
            // Indexing a missing key of a non-const json object would insert a null, so objects
            // without components are skipped first.
            if (!object.contains("components")) continue;
            auto& components = object["components"];
            for (auto it = components.begin(); it != components.end(); ++it) {
                // Erasing invalidates the iterator, so the loop ends right after it.
                if ((*it)["type"] == c.object) {
                    components.erase(it);
                    break;
                }
            }
        }
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the game below reads it.
        std::ofstream(file, std::ios::trunc) << scene.dump();
        game::LaunchOptions options;
        options.AssetRoot = assets.Root();
        test::TestGame game(options);
        ASSERT_TRUE(test::BootToMenu(game));
        test::SaveCounter saves(game);
        ASSERT_TRUE(test::EnterLevel(game, 1));
        game.Step(30);
        EXPECT_EQ(game.Log().Count(c.level, c.line), 1u);
        EXPECT_EQ(test::LevelProcedure(game).GetLevelControl() != nullptr, c.controlled);
        EXPECT_EQ(test::LevelProcedure(game).LevelCameraControl() != nullptr, c.controlled);

        // The menu is requested from the state machine itself, not through LevelState::Exit. The
        // leave still saves once, with or without a controller.
        test::Procedures(game).Machine()->ChangeState<ProcedureMenu>();
        game.Step();
        EXPECT_EQ(saves.Count(), 1);
    }
}
}  // namespace
