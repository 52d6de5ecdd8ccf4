/*
 * Drives the level procedure through a whole level: entry from the menu, state changes, game
 * events, game over and the way back. The InLevel fixture boots a game and brings level 1 to the
 * point where its first targets are counted, so its tests start from a settled controller; the
 * ProcedureLevelEntry tests boot their own games because they need other levels or an edited
 * scene. Inputs go in as level state changes or fired events and take effect as the game is
 * stepped. Results are read from the model, the controller, the camera rig and the log.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/frame/events/GameResultEventArgs.h"
#include "game/frame/events/HideEntityInLevelEventArgs.h"
#include "game/frame/events/HideShootCameraEventArgs.h"
#include "game/frame/events/HideTargetEntityEventArgs.h"
#include "game/frame/events/OpenShootCameraEventArgs.h"
#include "game/frame/events/PlayerMoveToNewAreaFinishEventArgs.h"
#include "game/frame/events/SpawnTargetEventArgs.h"
#include "game/core/GameManager.h"
#include "game/frame/ui/TimerComponent.h"
#include "game/level/CameraRig.h"
#include "game/level/LevelSession.h"
#include "game/models/DataUIPop.h"
#include "game/models/LevelSerializationData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/framework/base/BaseComponent.h"
#include "platform/framework/events/EventComponent.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"

namespace {

using game::LevelControl;
using game::LevelResult;
using game::LevelState;
using game::ProcedureLevel;
using game::ProcedureMenu;

// Takes ownership of the pooled event and moves it on to the event component, so an args object
// can be fired once. The sender is null. Callers step the game before they check the effect.
void Fire(fw::PoolPtr<fw::EventArgs> e) { game::GameManager::Event()->Fire(nullptr, std::move(e)); }

// Needs a level that is being driven, since it returns a reference. The tests fetch the controller
// again at each use and don't keep it, because leaving a level gives it back to its pool and the
// procedure then holds null.
LevelControl& Control(test::TestGame& game)
{
    LevelControl* control = test::LevelProcedure(game).GetLevelControl();
    EXPECT_NE(control, nullptr);
    return *control;
}

// A game in level 1, its first area in preparation (the scene finished loading).
class InLevel : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running, so the tests can rely on level 1
    // being entered. The order matters: the level is entered from the menu, and the area only
    // begins to be processed after a further step.
    void SetUp() override
    {
        ASSERT_TRUE(test::BootToMenu(m_Game));
        ASSERT_TRUE(test::EnterLevel(m_Game, 1));
        m_Game.Step();
        ASSERT_EQ(test::Level().GetLevelState(), LevelState::ProcessingArea);
        // The controller's own start (the player shown, the first area's targets asked for and
        // the start's scope close delivered) is over.
        ASSERT_TRUE(m_Game.StepUntil([] { return test::Level().CurrentLevel()->AreaTargetCount > 0; }, 300));
        m_Game.Step(3);
    }

    // GoogleTest builds a new fixture for each test, so game speed, timers and model changes of
    // one test don't reach the next.
    test::TestGame m_Game;
};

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
    // The levels use different scenes with different fog colours, so a value left over from level
    // 3 would show up in level 14.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelId);
        ASSERT_TRUE(test::EnterLevel(game, c.levelId));
        game::LevelSession& session = *test::Level().CurrentLevel();
        ASSERT_NE(session.Layout(), nullptr);
        // Ties the layout found in the scene to the level's data: the ids must agree, or the level
        // would run on another area's layout.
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

        // The rig must let go of the session on the way out. It is looked at after the menu is
        // entered, so the scene object has to outlive the change.
        test::ChangeLevelState(game, LevelState::Exit);
        ASSERT_TRUE(test::StepUntilProcedure<ProcedureMenu>(game, 5));
        EXPECT_EQ(rig->Session(), nullptr);
    }
}

// From the change to OpenShootCam to Normal about 0.5 s of real time pass, at any game speed, and
// the controller is not stepped meanwhile.
TEST_F(InLevel, TheScopeOpensInHalfASecondOfRealTimeWithoutStepping)
{
    // At speed 0.1 a wait on scaled time would last about 5 s, ten times the frames, and fail the
    // check on 0.5 s.
    for (const float speed : {1.0f, 0.1f}) {
        SCOPED_TRACE(speed);
        game::GameManager::Base()->SetGameSpeed(speed);
        const float played = Control(m_Game).PlayTime();
        test::ChangeLevelState(m_Game, LevelState::OpenShootCam);
        EXPECT_TRUE(Control(m_Game).IsScopeOpen());
        // Starts at 1 to count the frame in which the state change itself was delivered. The limit
        // of 100 ends the loop if Normal never comes.
        int frames = 1;
        while (test::Level().GetLevelState() == LevelState::OpenShootCam && frames < 100) {
            EXPECT_FLOAT_EQ(Control(m_Game).PlayTime(), played);
            m_Game.Step();
            ++frames;
        }
        EXPECT_EQ(test::Level().GetLevelState(), LevelState::Normal);
        // The wait can only end on a whole frame, so the total may miss 0.5 s by a part of one.
        // With frames of 0.03 s, for example, 17 of them make 0.51 s, well within the 0.045 s
        // allowed.
        EXPECT_NEAR(frames * test::TestGame::kFrame, 0.5f, 1.5f * test::TestGame::kFrame);
        EXPECT_TRUE(test::Level().IsOpenScope());
        // The overshoot of this wait is carried into the next.
        EXPECT_GE(test::LevelProcedure(m_Game).OpenCameraTimer(), 0.0f);
        // The rest must be shorter than one frame, because the wait ends in the first frame that
        // reaches its length. In the example of 0.03 s frames it would be 0.01 s.
        EXPECT_LT(test::LevelProcedure(m_Game).OpenCameraTimer(), test::TestGame::kFrame);
        m_Game.Step();
        EXPECT_GT(Control(m_Game).PlayTime(), played);
        test::ChangeLevelState(m_Game, LevelState::WaitingOpenScope);
    }
}

// The game over waits for the scope; then its step runs in the first update, skipping the
// controller, and the result form is asked for after the result's delay. Nothing is saved.
TEST_F(InLevel, TheGameOverStepWaitsForTheScopeAndSkipsTheControllerInItsFrame)
{
    struct Case {
        LevelResult result;
        bool duringScope;
        float resultDelay;
    };
    const Case cases[] = {{LevelResult::Fail, false, LevelControl::FAIL_RESULT_DELAY},
                          {LevelResult::Success, true, LevelControl::RESULT_DELAY}};
    // Created before the loop, so it counts saves over both results; the check after the loop
    // expects none.
    test::SaveCounter saves(m_Game);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.duringScope);
        // Clears the result published by the previous pass, which the check for None further down
        // depends on.
        test::Level().SetGameType(LevelResult::None);
        if (c.duringScope) test::ChangeLevelState(m_Game, LevelState::OpenShootCam);
        // Both baselines are read anew in each pass, since the failed pass has already raised the
        // loss count when the won one starts.
        const int stored = test::Level().GetCurLevelID();
        const int lost = test::Level().BattleFailTimes();
        Fire(game::GameResultEventArgs::Create(c.result));
        m_Game.Step();
        // The level is settled in the model at once: a win moves the stored level on, a loss counts.
        const bool won = c.result == LevelResult::Success;
        EXPECT_EQ(test::Level().GetCurLevelID(), stored + (won ? 1 : 0));
        EXPECT_EQ(test::Level().BattleFailTimes(), lost + (won ? 0 : 1));
        EXPECT_EQ(test::LevelProcedure(m_Game).GameOverType(), c.result);
        if (c.duringScope) {
            // With the scope still opening, the result is known but its step is held back, so the
            // flag stays set until the state is Normal and one more update has run.
            EXPECT_TRUE(test::LevelProcedure(m_Game).IsGameOver());
            ASSERT_TRUE(m_Game.StepUntil([] { return test::Level().GetLevelState() == LevelState::Normal; }, 40));
            EXPECT_TRUE(test::LevelProcedure(m_Game).IsGameOver());
            const float played = Control(m_Game).PlayTime();
            // The held-back step takes this update in place of the controller, so the play time
            // doesn't move. The step after it moves it again.
            m_Game.Step();
            EXPECT_FLOAT_EQ(Control(m_Game).PlayTime(), played);
        }
        EXPECT_FALSE(test::LevelProcedure(m_Game).IsGameOver());
        const float played = Control(m_Game).PlayTime();
        m_Game.Step();
        EXPECT_GT(Control(m_Game).PlayTime(), played);

        // The two delays are turned into whole frames, rounded down. Counting the step just taken,
        // the result must still be None frames - 2 updates after the game over step and be
        // published by frames + 4.
        const int frames = static_cast<int>((c.resultDelay + LevelControl::RESULT_FORM_DELAY) / test::TestGame::kFrame);
        m_Game.Step(frames - 3);
        EXPECT_EQ(test::Level().GameType(), LevelResult::None);
        m_Game.Step(6);
        EXPECT_EQ(test::Level().GameType(), c.result);
    }
    EXPECT_EQ(saves.Count(), 0);
}

// What each new state does to the controller, and the resume on leaving Pause.
TEST_F(InLevel, StateChangesReachTheController)
{
    // A timer of 100 s can't run out during the test, so its elapsed time shows whether timers are
    // paused or running.
    auto pending = game::GameManager::Timer()->AddTimer(100.0f);
    m_Game.Step();
    test::ChangeLevelState(m_Game, LevelState::Pause);
    EXPECT_TRUE(Control(m_Game).IsPaused());
    EXPECT_TRUE(test::LevelProcedure(m_Game).LevelCameraControl()->IsPaused());
    const float elapsed = pending->GetElapsed();
    const float played = Control(m_Game).PlayTime();
    // Thirty steps would move both clocks visibly if either the timers or the controller were
    // still being updated.
    m_Game.Step(30);
    EXPECT_FLOAT_EQ(pending->GetElapsed(), elapsed);
    EXPECT_FLOAT_EQ(Control(m_Game).PlayTime(), played);

    test::ChangeLevelState(m_Game, LevelState::OpenShootCam);  // from Pause: also resumes
    EXPECT_FALSE(Control(m_Game).IsPaused());
    EXPECT_TRUE(Control(m_Game).IsScopeOpen());
    m_Game.Step();
    EXPECT_GT(pending->GetElapsed(), elapsed);

    // ReLive has to close the scope that OpenShootCam opened just before, and going on to Normal
    // must not leave the controller paused.
    test::ChangeLevelState(m_Game, LevelState::ReLive);
    EXPECT_FALSE(Control(m_Game).IsScopeOpen());
    test::ChangeLevelState(m_Game, LevelState::Normal);
    EXPECT_FALSE(Control(m_Game).IsPaused());
    EXPECT_TRUE(test::InProcedure<ProcedureLevel>(m_Game));
}

TEST_F(InLevel, EntityAndAreaEventsReachTheController)
{
    // The repeated 7 must not be listed twice, and the event with false must neither drop 8 nor
    // add it again, so four events leave 7, 8 in order of arrival.
    Fire(game::HideEntityInLevelEventArgs::Create(7, true));
    Fire(game::HideEntityInLevelEventArgs::Create(7, true));
    Fire(game::HideEntityInLevelEventArgs::Create(8, true));
    Fire(game::HideEntityInLevelEventArgs::Create(8, false));
    m_Game.Step();
    EXPECT_EQ(Control(m_Game).CorpseIds(), (std::vector<int>{7, 8}));
    // Reaching a new area empties the corpse list of the old one.
    Fire(game::PlayerMoveToNewAreaFinishEventArgs::Create());
    m_Game.Step();
    EXPECT_TRUE(Control(m_Game).CorpseIds().empty());

    // An unknown entity and an unknown target are each reported once and otherwise ignored; the
    // spawn event also carries a null here.
    Fire(game::HideTargetEntityEventArgs::Create(99));
    Fire(game::SpawnTargetEventArgs::Create(-5, nullptr));
    m_Game.Step();
    EXPECT_EQ(m_Game.Log().Count(fw::LogLevel::Error, "entity 99 is not a live target"), 1u);
    EXPECT_EQ(m_Game.Log().Count(fw::LogLevel::Error, "target -5 has no target entry"), 1u);

    // Opened directly on the controller, so that the later check for a closed scope proves the
    // hide event's handler did it.
    Control(m_Game).SetScopeOpen(true);
    Fire(game::OpenShootCameraEventArgs::Create(true));
    m_Game.Step();
    EXPECT_TRUE(test::LevelProcedure(m_Game).LevelCameraControl()->IsShootCameraOn());
    Fire(game::HideShootCameraEventArgs::Create(false, false));
    m_Game.Step(2);  // the handler closes the scope; the close event reaches the rig a frame later
    EXPECT_FALSE(Control(m_Game).IsScopeOpen());
    EXPECT_FALSE(test::LevelProcedure(m_Game).LevelCameraControl()->IsShootCameraOn());
}

// Exit: one pop-up is queued and the menu follows in the frame that hears of it; the leave saves
// once, cancels every timer and gives the controller back.
TEST_F(InLevel, ExitReturnsToTheMenuInTheNextFrame)
{
    test::SaveCounter saves(m_Game);
    auto pending = game::GameManager::Timer()->AddTimer(100.0f);
    m_Game.Step();
    // The queue may already hold pop-ups from the start, so the test compares sizes before and
    // after and doesn't expect exactly one.
    const std::size_t popUps = game::GetDataManager<game::DataUIPop>()->PopQueue().size();
    // Plain auto makes a copy, which keeps the release count from before the leave for the
    // comparison at the end.
    const auto pool = fw::ReferencePool::GetInfo<LevelControl>();

    // Calls the model directly and doesn't step, which lets the next line show that the procedure
    // is still the level. The menu follows only in the step after it.
    test::Level().ChangeLevelState(LevelState::Exit);
    EXPECT_TRUE(test::InProcedure<ProcedureLevel>(m_Game));
    m_Game.Step();
    EXPECT_TRUE(test::InProcedure<ProcedureMenu>(m_Game));
    EXPECT_EQ(game::GetDataManager<game::DataUIPop>()->PopQueue().size(), popUps + 1);
    EXPECT_EQ(saves.Count(), 1);
    EXPECT_TRUE(pending->WasCancelled());
    EXPECT_EQ(test::LevelProcedure(m_Game).GetLevelControl(), nullptr);
    // Exactly one more release: the controller goes back to the pool once, not zero times and not
    // twice.
    EXPECT_EQ(fw::ReferencePool::GetInfo<LevelControl>().ReleaseCount, pool.ReleaseCount + 1);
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
    // In the third case the message names 'LevelLayout' because the lighting is looked up on that
    // object; the layout itself is still there, so the level is driven as normal.
    const Case cases[] = {{"LevelLayout", fw::LogLevel::Error, "has no layout holder on 'LevelLayout'", false},
                          {"CameraRig", fw::LogLevel::Error, "has no camera rig on 'CameraRig'", false},
                          {"SceneLighting", fw::LogLevel::Warning, "has no lighting on 'LevelLayout'", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        // Each case works on its own copy of the assets, so only one part is missing at a time.
        test::AssetCopy assets;
        const auto file = assets / "scenes/Levels/Desert.json";
        nlohmann::json scene = nlohmann::json::parse(std::ifstream(file));
        for (nlohmann::json& object : scene["objects"]) {
            // A part can be found by object name and by component type, so both are taken away: a
            // matching object is renamed here and a matching component is erased below.
            if (object["name"] == c.object) object["name"] = "Renamed";
            if (!object.contains("components")) continue;
            auto& components = object["components"];
            for (auto it = components.begin(); it != components.end(); ++it) {
                if ((*it)["type"] == c.object) {
                    // The iterator is invalid after the erase, so the loop must not go on with it.
                    // At most one component per object is removed.
                    components.erase(it);
                    break;
                }
            }
        }
        // The unnamed stream closes at the end of the statement, so the changed scene is fully on
        // disk before the game is built.
        std::ofstream(file, std::ios::trunc) << scene.dump();
        game::LaunchOptions options;
        options.AssetRoot = assets.Root();
        test::TestGame game(options);
        ASSERT_TRUE(test::BootToMenu(game));
        test::SaveCounter saves(game);
        // Level 1 has to load the Desert scene edited above, or the change would have no effect on
        // this run.
        ASSERT_TRUE(test::EnterLevel(game, 1));
        game.Step(30);
        EXPECT_EQ(game.Log().Count(c.level, c.line), 1u);
        EXPECT_EQ(test::LevelProcedure(game).GetLevelControl() != nullptr, c.controlled);
        EXPECT_EQ(test::LevelProcedure(game).LevelCameraControl() != nullptr, c.controlled);

        // Asks the state machine for the menu directly. The single save belongs to the leave
        // itself and must happen even in the two cases without a controller.
        test::Procedures(game).Machine()->ChangeState<ProcedureMenu>();
        game.Step();
        EXPECT_EQ(saves.Count(), 1);
    }
}

}  // namespace
