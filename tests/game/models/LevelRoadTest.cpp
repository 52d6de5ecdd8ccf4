#include "longshot/SourceTree.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "game/data/tables/UIFormId.h"
#include "game/events/AreaStartEventArgs.h"
#include "game/events/GameResultEventArgs.h"
#include "game/events/HideShootCameraEventArgs.h"
#include "game/events/ShootCameraClosedEventArgs.h"
#include "game/events/SpawnTargetEventArgs.h"
#include "game/core/GameManager.h"
#include "game/frame/ui/UIExtension.h"
#include "game/models/LevelSession.h"
#include "game/models/LevelSerializationData.h"
#include "platform/framework/base/BaseComponent.h"
#include "platform/framework/events/EventComponent.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"

// The level models through the running game: the level procedure, the level controller and the
// forms answer what the models fire.

namespace {

using game::LevelState;
namespace fs = std::filesystem;

class LevelRoad : public ::testing::Test {
protected:
    void Enter(test::TestGame& game, int levelId)
    {
        ASSERT_TRUE(test::BootToMenu(game));
        ASSERT_TRUE(test::EnterLevel(game, levelId));
        game.Step();
        // The level controller has begun the preparation of the first area.
        ASSERT_EQ(test::Level().GetLevelState(), LevelState::ProcessingArea);
    }
    game::LevelSession& Session() { return *test::Level().CurrentLevel(); }
};

TEST_F(LevelRoad, AnAreaIsPreparedWaitsForTheScopeAndOpensItForPlay)
{
    test::TestGame game;
    Enter(game, 1);
    game::DataLevel& level = test::Level();
    level.CreateAreaTargetFinish();
    level.MoveCameraFinish();
    level.HeroMoveAreaFinish();
    game.Step();
    ASSERT_EQ(level.GetLevelState(), LevelState::WaitingOpenScope);
    level.SetOpenShootState();
    EXPECT_TRUE(level.IsOpeningScope());
    game.Step();
    ASSERT_EQ(level.GetLevelState(), LevelState::OpenShootCam);
    ASSERT_TRUE(game.StepUntil([&] { return level.GetLevelState() == LevelState::Normal; }, 60));
    EXPECT_TRUE(level.IsOpenScope());
    EXPECT_FALSE(level.IsOpeningScope());
}

// The next area's targets are asked for at once; a real second later, also in slow motion, the
// scope closes with its animation and the controller's close action starts the area.
TEST_F(LevelRoad, AClearedAreaShowsTheNextTargetsAndMovesOnAfterARealSecond)
{
    test::TestGame game;
    Enter(game, 1);
    // The controller's own start of the level (first targets, the start's scope close) is over.
    game.Step(5);
    fw::EventComponent& events = *game::GameManager::Event();
    std::vector<int> spawned;
    std::vector<std::pair<bool, bool>> closes;
    int started = 0;
    std::vector<std::function<void()>> closeActions;
    const auto subscriptions = {
        events.Subscribe<game::SpawnTargetEventArgs>(
            [&](const void*, const game::SpawnTargetEventArgs& e) { spawned.push_back(e.TargetId()); }),
        events.Subscribe<game::HideShootCameraEventArgs>([&](const void*, const game::HideShootCameraEventArgs& e) {
            closes.emplace_back(e.Animated(), e.ThenStartArea());
        }),
        events.Subscribe<game::AreaStartEventArgs>([&](const void*, const game::AreaStartEventArgs&) { ++started; }),
        events.Subscribe<game::ShootCameraClosedEventArgs>([&](const void*, const game::ShootCameraClosedEventArgs& e) {
            if (e.OnClosed()) closeActions.push_back(e.OnClosed());
        }),
    };
    game::LevelSession& session = Session();
    ASSERT_NE(session.Layout(), nullptr);
    const auto& nextPoints = session.Layout()->GetAreaData(1)->m_TargetPointDatas;

    game::GameManager::Base()->SetGameSpeed(0.1f);
    session.PrepareNextArea();
    game.Step();
    EXPECT_EQ(spawned.size(), nextPoints.size());
    int frames = 0;
    // The controller ticks the session every frame.
    while (closes.empty() && frames < 120) {
        game.Step();
        ++frames;
    }
    EXPECT_NEAR(frames * test::TestGame::kFrame, 1.0f, 2.5f * test::TestGame::kFrame);
    EXPECT_EQ(closes, (std::vector<std::pair<bool, bool>>{{true, true}}));
    game.Step(2);
    ASSERT_EQ(closeActions.size(), 1u) << "the controller closes the scope with its animation";
    EXPECT_EQ(started, 0);
    closeActions.front()();  // the HUD's closing animation ends
    game.Step();
    EXPECT_EQ(started, 1);
    game::GameManager::Base()->SetGameSpeed(1.0f);
    for (const auto& s : subscriptions) events.Unsubscribe(s);
}

// A copy of the shipped assets whose first level has no time limit: only an untimed level offers
// a revive, whatever the shipped tables give level 1.
class UntimedAssets {
public:
    UntimedAssets()
    {
        fs::copy(LONGSHOT_SOURCE_ASSETS, m_Dir.Path() / "assets", fs::copy_options::recursive);
        const fs::path levels = m_Dir.Path() / "assets/tables/Level.txt";
        std::ifstream in(levels);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The row of level 1; its ninth column is LevelTime.
        const auto at = text.find("\n\t1\t");
        if (at == std::string::npos) {
            ADD_FAILURE() << "no row of level 1";
            return;
        }
        const std::size_t end = text.find('\n', at + 1);
        std::vector<std::string> cells;
        std::stringstream row(text.substr(at + 1, end - at - 1));
        for (std::string cell; std::getline(row, cell, '\t');) cells.push_back(cell);
        if (cells.size() <= 8u) {
            ADD_FAILURE() << "the row of level 1 has no LevelTime";
            return;
        }
        cells[8] = "-1";
        std::string joined;
        for (std::size_t i = 0; i < cells.size(); ++i) joined += (i ? "\t" : "") + cells[i];
        text.replace(at + 1, end - at - 1, joined);
        std::ofstream(levels, std::ios::trunc) << text;
    }
    fs::path Root() const { return m_Dir.Path() / "assets"; }

private:
    test::TempDir m_Dir;
};

TEST_F(LevelRoad, ALossWithMostTargetsDownOffersTheContinueFormAndItsRevivalGoesOn)
{
    UntimedAssets assets;
    game::LaunchOptions options;
    options.AssetRoot = assets.Root();
    test::TestGame game(options);
    Enter(game, 1);
    game::DataLevel& level = test::Level();
    ASSERT_FALSE(level.IsTimeLevel());
    int results = 0;
    const auto subscription = game::GameManager::Event()->Subscribe<game::GameResultEventArgs>(
        [&](const void*, const game::GameResultEventArgs&) { ++results; });

    game::LevelSession& session = Session();
    const int needed = (session.LevelPassTargetCount() * 6 + 9) / 10;
    for (int i = 0; i < needed; ++i) session.CountKill();
    level.ChangeLevelState(LevelState::Normal);
    level.GameFail();
    game.Step(3);
    EXPECT_EQ(results, 0);
    EXPECT_EQ(game::GetPlayerData()->GetReviveChance(), 0);
    EXPECT_TRUE(game::UIExtension::HasUIForm(game::GameManager::UI(), game::UIFormId::UIContinueForm) ||
                game.Log().Contains(fw::LogLevel::Error, "UIContinueForm"));

    // The video was watched: the bullets are the revive's, the controller finishes the revive.
    level.GameRevive();
    EXPECT_EQ(level.CurLevelBulletCount(), 3);
    game.Step(2);
    EXPECT_NE(level.GetLevelState(), LevelState::ReLive);
    EXPECT_EQ(game.Log().Count(fw::LogLevel::Error, "GameReviveFinish refused"), 0u);
    game::GameManager::Event()->Unsubscribe(subscription);
}

// A restart and an exit hand the controller's session back to the pool only once the level phase
// that used it is over.
TEST_F(LevelRoad, TheSessionOfALeftLevelPhaseIsKeptUntilThePhaseEnds)
{
    test::TestGame game;
    Enter(game, 1);
    game::DataLevel& level = test::Level();
    game::LevelSession* played = level.CurrentLevel();
    level.ChangeLevelState(LevelState::Normal);
    level.ReStartGame();
    EXPECT_NE(level.CurrentLevel(), played);
    EXPECT_EQ(level.RetiredLevelCount(), 1u);
    EXPECT_EQ(test::LevelProcedure(game).GetLevelControl()->Session(), played) << "still read until the restart runs";
    game.Step();
    EXPECT_EQ(test::LevelProcedure(game).GetLevelControl()->Session(), level.CurrentLevel());
    EXPECT_EQ(level.RetiredLevelCount(), 0u);

    level.ExitLevel();
    EXPECT_EQ(level.CurrentLevel(), nullptr);
    EXPECT_EQ(level.RetiredLevelCount(), 1u);
    ASSERT_TRUE(test::StepUntilProcedure<game::ProcedureMenu>(game, 5));
    EXPECT_EQ(level.RetiredLevelCount(), 0u);
}

}  // namespace
