#include <gtest/gtest.h>

#include <cstddef>

#include "game/frame/ui/TimerComponent.h"
#include "game/level/CameraRig.h"
#include "game/models/DataUIPop.h"
#include "platform/framework/base/BaseComponent.h"
#include "platform/framework/base/ReferencePool.h"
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

// From the change to OpenShootCam to Normal about 0.5 s of real time pass, at any game speed, and
// the controller is not stepped meanwhile.
TEST_F(InLevel, TheScopeOpensInHalfASecondOfRealTimeWithoutStepping)
{
    for (const float speed : {1.0f, 0.1f}) {
        SCOPED_TRACE(speed);
        game::GameManager::Base()->SetGameSpeed(speed);
        const float played = Control(m_Game).PlayTime();
        test::ChangeLevelState(m_Game, LevelState::OpenShootCam);
        EXPECT_TRUE(Control(m_Game).IsScopeOpen());
        int frames = 1;
        while (test::Level().GetLevelState() == LevelState::OpenShootCam && frames < 100) {
            EXPECT_FLOAT_EQ(Control(m_Game).PlayTime(), played);
            m_Game.Step();
            ++frames;
        }
        EXPECT_EQ(test::Level().GetLevelState(), LevelState::Normal);
        EXPECT_NEAR(frames * test::TestGame::kFrame, 0.5f, 1.5f * test::TestGame::kFrame);
        EXPECT_TRUE(test::Level().IsOpenScope());
        // The overshoot of this wait is carried into the next.
        EXPECT_GE(test::LevelProcedure(m_Game).OpenCameraTimer(), 0.0f);
        EXPECT_LT(test::LevelProcedure(m_Game).OpenCameraTimer(), test::TestGame::kFrame);
        m_Game.Step();
        EXPECT_GT(Control(m_Game).PlayTime(), played);
        test::ChangeLevelState(m_Game, LevelState::WaitingOpenScope);
    }
}

// What each new state does to the controller, and the resume on leaving Pause.
TEST_F(InLevel, StateChangesReachTheController)
{
    auto pending = game::GameManager::Timer()->AddTimer(100.0f);
    m_Game.Step();
    test::ChangeLevelState(m_Game, LevelState::Pause);
    EXPECT_TRUE(Control(m_Game).IsPaused());
    EXPECT_TRUE(test::LevelProcedure(m_Game).LevelCameraControl()->IsPaused());
    const float elapsed = pending->GetElapsed();
    const float played = Control(m_Game).PlayTime();
    m_Game.Step(30);
    EXPECT_FLOAT_EQ(pending->GetElapsed(), elapsed);
    EXPECT_FLOAT_EQ(Control(m_Game).PlayTime(), played);

    test::ChangeLevelState(m_Game, LevelState::OpenShootCam);  // from Pause: also resumes
    EXPECT_FALSE(Control(m_Game).IsPaused());
    EXPECT_TRUE(Control(m_Game).IsScopeOpen());
    m_Game.Step();
    EXPECT_GT(pending->GetElapsed(), elapsed);

    test::ChangeLevelState(m_Game, LevelState::ReLive);
    EXPECT_FALSE(Control(m_Game).IsScopeOpen());
    test::ChangeLevelState(m_Game, LevelState::Normal);
    EXPECT_FALSE(Control(m_Game).IsPaused());
    EXPECT_TRUE(test::InProcedure<ProcedureLevel>(m_Game));
}

// Exit: one pop-up is queued and the menu follows in the frame that hears of it; the leave saves
// once, cancels every timer and gives the controller back.
TEST_F(InLevel, ExitReturnsToTheMenuInTheNextFrame)
{
    test::SaveCounter saves(m_Game);
    auto pending = game::GameManager::Timer()->AddTimer(100.0f);
    m_Game.Step();
    const std::size_t popUps = game::GetDataManager<game::DataUIPop>()->PopQueue().size();
    const auto pool = fw::ReferencePool::GetInfo<LevelControl>();

    test::Level().ChangeLevelState(LevelState::Exit);
    EXPECT_TRUE(test::InProcedure<ProcedureLevel>(m_Game));
    m_Game.Step();
    EXPECT_TRUE(test::InProcedure<ProcedureMenu>(m_Game));
    EXPECT_EQ(game::GetDataManager<game::DataUIPop>()->PopQueue().size(), popUps + 1);
    EXPECT_EQ(saves.Count(), 1);
    EXPECT_TRUE(pending->WasCancelled());
    EXPECT_EQ(test::LevelProcedure(m_Game).GetLevelControl(), nullptr);
    EXPECT_EQ(fw::ReferencePool::GetInfo<LevelControl>().ReleaseCount, pool.ReleaseCount + 1);
}
}  // namespace
