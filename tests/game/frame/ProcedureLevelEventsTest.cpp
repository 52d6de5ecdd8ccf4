/*
 * Fires game events into a running level and checks how the level procedure passes them on to the
 * model, the controller and the camera rig. Events are fired first and the game is stepped
 * afterwards, so the checks see the state after delivery. The first test follows a game over from
 * the result event to the result being published in the model; the second covers corpses, targets
 * and the shoot camera.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/events/GameResultEventArgs.h"
#include "game/events/HideEntityInLevelEventArgs.h"
#include "game/events/HideShootCameraEventArgs.h"
#include "game/events/HideTargetEntityEventArgs.h"
#include "game/events/OpenShootCameraEventArgs.h"
#include "game/events/PlayerMoveToNewAreaFinishEventArgs.h"
#include "game/events/SpawnTargetEventArgs.h"
#include "game/level/CameraRig.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"

namespace {

using game::LevelControl;
using game::LevelResult;
using game::LevelState;
using game::ProcedureLevel;
using game::ProcedureMenu;
using test::Control;
using test::Fire;
using test::InLevel;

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
    test::SaveCounter saves(m_Game);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.duringScope);
        // The previous pass left its result in the model. Without this reset the later check for
        // None would fail in the second pass.
        test::Level().SetGameType(LevelResult::None);
        if (c.duringScope) test::ChangeLevelState(m_Game, LevelState::OpenShootCam);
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
            EXPECT_TRUE(test::LevelProcedure(m_Game).IsGameOver());
            ASSERT_TRUE(m_Game.StepUntil([] { return test::Level().GetLevelState() == LevelState::Normal; }, 40));
            EXPECT_TRUE(test::LevelProcedure(m_Game).IsGameOver());
            const float played = Control(m_Game).PlayTime();
            // This is the first update after the scope wait. It is used up by the game over step,
            // so the play time must stand still once more.
            m_Game.Step();
            EXPECT_FLOAT_EQ(Control(m_Game).PlayTime(), played);
        }
        EXPECT_FALSE(test::LevelProcedure(m_Game).IsGameOver());
        const float played = Control(m_Game).PlayTime();
        m_Game.Step();
        EXPECT_GT(Control(m_Game).PlayTime(), played);

        // One step has already followed the game over step, so the first check falls frames - 2
        // updates after it and the second frames + 4. The margin absorbs rounding in the division
        // and the frames that events need.
        const int frames = static_cast<int>((c.resultDelay + LevelControl::RESULT_FORM_DELAY) / test::TestGame::kFrame);
        m_Game.Step(frames - 3);
        EXPECT_EQ(test::Level().GameType(), LevelResult::None);
        m_Game.Step(6);
        EXPECT_EQ(test::Level().GameType(), c.result);
    }
    EXPECT_EQ(saves.Count(), 0);
}

TEST_F(InLevel, EntityAndAreaEventsReachTheController)
{
    // The list grows to 7, stays at 7 for the repeat, becomes 7, 8, and is left alone by the event
    // with false, which neither removes 8 nor adds it again.
    Fire(game::HideEntityInLevelEventArgs::Create(7, true));
    Fire(game::HideEntityInLevelEventArgs::Create(7, true));
    Fire(game::HideEntityInLevelEventArgs::Create(8, true));
    Fire(game::HideEntityInLevelEventArgs::Create(8, false));
    m_Game.Step();
    EXPECT_EQ(Control(m_Game).CorpseIds(), (std::vector<int>{7, 8}));
    Fire(game::PlayerMoveToNewAreaFinishEventArgs::Create());
    m_Game.Step();
    EXPECT_TRUE(Control(m_Game).CorpseIds().empty());

    // Neither id is known to the level, so both events must end in one logged error each and not
    // stop the game.
    Fire(game::HideTargetEntityEventArgs::Create(99));
    Fire(game::SpawnTargetEventArgs::Create(-5, nullptr));
    m_Game.Step();
    EXPECT_EQ(m_Game.Log().Count(fw::LogLevel::Error, "entity 99 is not a live target"), 1u);
    EXPECT_EQ(m_Game.Log().Count(fw::LogLevel::Error, "target -5 has no target entry"), 1u);

    // The scope is opened by hand so that the closed state checked further down can only come from
    // the hide event.
    Control(m_Game).SetScopeOpen(true);
    Fire(game::OpenShootCameraEventArgs::Create(true));
    m_Game.Step();
    EXPECT_TRUE(test::LevelProcedure(m_Game).LevelCameraControl()->IsShootCameraOn());
    Fire(game::HideShootCameraEventArgs::Create(false, false));
    m_Game.Step(2);  // the handler closes the scope; the close event reaches the rig a frame later
    EXPECT_FALSE(Control(m_Game).IsScopeOpen());
    EXPECT_FALSE(test::LevelProcedure(m_Game).LevelCameraControl()->IsShootCameraOn());
}
}  // namespace
