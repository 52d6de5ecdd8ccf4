#include <gtest/gtest.h>

#include "game/frame/procedures/GameManager.h"
#include "game/frame/ui/TimerComponent.h"
#include "platform/engine/Engine.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/GameFrameworkEntry.h"
#include "platform/framework/ProcedureComponent.h"
#include "tests/support/TestGame.h"

namespace {

TEST(GameManager, RegistryIsFilledOnTheFirstFrameBeforeTheFirstProcedure)
{
    test::TestGame game;
    EXPECT_EQ(game::GameManager::Event(), nullptr) << "empty until the hub's first frame";
    auto* procedures = game.App().Framework().Get<fw::ProcedureComponent>();
    ASSERT_NE(procedures, nullptr);
    EXPECT_FALSE(procedures->IsStarted());

    game.Step();
    EXPECT_NE(game::GameManager::Event(), nullptr);
    EXPECT_NE(game::GameManager::Procedure(), nullptr);
    EXPECT_NE(game::GameManager::Setting(), nullptr);
    EXPECT_NE(game::GameManager::DataNode(), nullptr);
    EXPECT_NE(game::GameManager::Timer(), nullptr);
    EXPECT_TRUE(procedures->IsStarted()) << "the machine starts at the end of the first frame";
    EXPECT_TRUE(game.Log().Contains(fw::LogLevel::Info, "ProcedureLaunch entered"));
}

TEST(GameManager, FixesFrameRateAndSingleTouch)
{
    test::TestGame game;
    game.Step();
    eng::Engine& engine = game.App().Engine();
    EXPECT_EQ(engine.TargetFrameRate(), 60);
    engine.GetInput().QueueTouch({0, {10, 10}, {}, eng::TouchPhase::Began});
    engine.GetInput().QueueTouch({1, {90, 90}, {}, eng::TouchPhase::Began});
    game.Step();
    EXPECT_EQ(engine.GetInput().TouchCount(), 1);
}

TEST(GameManager, RegistryEmptiesWhenTheRunEnds)
{
    {
        test::TestGame game;
        game.Step();
        ASSERT_NE(game::GameManager::Event(), nullptr);
    }
    EXPECT_EQ(game::GameManager::Event(), nullptr);
    EXPECT_EQ(game::GameManager::Timer(), nullptr);
}

}  // namespace
