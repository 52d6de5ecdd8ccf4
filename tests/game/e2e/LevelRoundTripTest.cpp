// The road from the menu into a level and back, headless through the harness, as a player takes it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include <sys/wait.h>
#include <string>
#include <vector>

#include "game/events/GameResultEventArgs.h"
#include "game/core/GameManager.h"
#include "game/frame/ui/TimerComponent.h"
#include "game/models/DataLevel.h"
#include "game/data/progress/DataManagers.h"
#include "game/level/CameraRig.h"
#include "platform/framework/events/EventComponent.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"

namespace {

using game::LevelControl;
using game::LevelResult;
using game::LevelState;
using game::ProcedureLevel;
using game::ProcedureMenu;

constexpr const char* kDesertLoaded = "scene 'scenes/Levels/Desert.json' loaded";

std::shared_ptr<game::TimerTask> LongTimer() { return game::GameManager::Timer()->AddTimer(100.0f); }

// Preload, menu, loading, level, exit, menu, twice; the second visit loads nothing. The menu's
// timers are cancelled when it is left for the level, the level's when it is left; the progress is
// saved on each leave and not when the level ends.
TEST(LevelRoundTrip, MenuLevelMenuTwiceLoadsTheSceneOnceAndSavesOnEachLeave)
{
    test::TestGame game;
    ASSERT_TRUE(test::BootToMenu(game));
    test::SaveCounter saves(game);
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        auto menuTimer = LongTimer();
        game.Step();
        ASSERT_TRUE(test::EnterLevel(game, visit));
        EXPECT_TRUE(menuTimer->WasCancelled());
        auto levelTimer = LongTimer();
        game.Step();

        game::GameManager::Event()->Fire(nullptr, game::GameResultEventArgs::Create(LevelResult::Success));
        game.Step(5);
        EXPECT_EQ(saves.Count(), visit - 1);

        test::ChangeLevelState(game, LevelState::Exit);
        ASSERT_TRUE(test::InProcedure<ProcedureMenu>(game));
        EXPECT_TRUE(levelTimer->WasCancelled());
        EXPECT_EQ(saves.Count(), visit);
        game.Step(10);
    }
    EXPECT_EQ(game.Log().Count(fw::LogLevel::Info, kDesertLoaded), 1u);
    EXPECT_EQ(game.Log().Count(fw::LogLevel::Info, "ProcedureLoadingScene entered"), 2u);
    EXPECT_EQ(game.Log().Count(fw::LogLevel::Info, "ProcedureLevel entered"), 2u);
    EXPECT_EQ(game.Log().Count(fw::LogLevel::Info, "ProcedureMenu entered"), 3u);
    EXPECT_EQ(game.Log().Count(fw::LogLevel::Error, "Procedure"), 0u);
    // The second win moved the stored level on to 3, and the next run reads it back.
    EXPECT_EQ(test::Level().GetCurLevelID(), 3);
    game.Restart();
    ASSERT_TRUE(test::BootToMenu(game));
    EXPECT_EQ(test::Level().GetCurLevelID(), 3);
}

// A restart chosen from the pause menu re-enters the level inside the state change: the scene is
// kept, the progress saved, every timer cancelled, and a new controller made, restarted and resumed.
TEST(LevelRoundTrip, ARestartReentersTheLevelOnceWithANewControllerAndTheSameScene)
{
    test::TestGame game;
    ASSERT_TRUE(test::BootToMenu(game));
    ASSERT_TRUE(test::EnterLevel(game, 1));
    game.Step();
    test::SaveCounter saves(game);
    auto levelTimer = LongTimer();
    game.Step();
    test::ChangeLevelState(game, LevelState::Pause);
    ASSERT_TRUE(test::LevelProcedure(game).GetLevelControl()->IsPaused());
    game.Step(10);
    const float played = test::LevelProcedure(game).GetLevelControl()->PlayTime();
    ASSERT_GT(played, 0.0f);
    const auto pool = fw::ReferencePool::GetInfo<LevelControl>();

    test::ChangeLevelState(game, LevelState::ReStart);
    EXPECT_TRUE(test::InProcedure<ProcedureLevel>(game));
    EXPECT_EQ(fw::ReferencePool::GetInfo<LevelControl>().AcquireCount, pool.AcquireCount + 1);
    EXPECT_EQ(fw::ReferencePool::GetInfo<LevelControl>().ReleaseCount, pool.ReleaseCount + 1);
    const LevelControl& control = *test::LevelProcedure(game).GetLevelControl();
    EXPECT_TRUE(control.IsInitialised());
    EXPECT_FALSE(control.IsPaused());
    EXPECT_FALSE(test::LevelProcedure(game).LevelCameraControl()->IsPaused());
    EXPECT_LT(control.PlayTime(), played);
    EXPECT_TRUE(levelTimer->WasCancelled());
    EXPECT_EQ(saves.Count(), 1);

    game.Step(30);
    EXPECT_TRUE(test::InProcedure<ProcedureLevel>(game));
    EXPECT_EQ(game.Log().Count(fw::LogLevel::Info, "ProcedureLevel entered"), 2u);
    EXPECT_EQ(game.Log().Count(fw::LogLevel::Info, "ProcedureLoadingScene entered"), 1u);
    EXPECT_EQ(game.Log().Count(fw::LogLevel::Info, kDesertLoaded), 1u);
    EXPECT_EQ(saves.Count(), 1);
}

// The command line's level flag starts that level as soon as the menu is up.
TEST(LevelRoundTrip, TheLevelFlagStartsTheLevelFromTheMenu)
{
    game::LaunchOptions options;
    options.StartLevel = 12;
    test::TestGame game(options);
    test::ReadAssetsInUpdate(game);
    ASSERT_TRUE(test::StepUntilProcedure<ProcedureLevel>(game, 600));
    EXPECT_EQ(test::Level().CurrentLevelIndex(), 12);
    EXPECT_TRUE(test::Scenes(game).SceneIsLoaded("scenes/Levels/Island.json"));
    EXPECT_EQ(game.Log().Count(fw::LogLevel::Info, "starting level 12"), 1u);

    test::ChangeLevelState(game, LevelState::Exit);
    game.Step(60);
    EXPECT_TRUE(test::InProcedure<ProcedureMenu>(game));
    EXPECT_EQ(game.Log().Count(fw::LogLevel::Info, "ProcedureLevel entered"), 1u);
}

// The headless executable with the flag: the level's scene loads and the level is entered; a level
// number below 1 is refused before anything starts.
TEST(LevelRoundTrip, TheExecutablesLevelFlagEntersTheLevel)
{
    const char* buildDir = std::getenv("LONGSHOT_BUILD_DIR");
    if (buildDir == nullptr) GTEST_SKIP() << "LONGSHOT_BUILD_DIR names the build folder";
    const std::filesystem::path exe = std::filesystem::path(buildDir) / "app" / "longshot";
    if (!std::filesystem::exists(exe)) GTEST_SKIP() << exe << " is not built";
    test::TempDir dataDir;
    const std::filesystem::path log = dataDir.Path() / "run.log";
    const auto run = [&](const std::string& level) {
        const std::string command = exe.string() + " --headless --frames 300 --data-dir '" + dataDir.Path().string() +
                                    "' --level " + level + " > '" + log.string() + "' 2>&1";
        const int status = std::system(command.c_str());
        std::stringstream text;
        text << std::ifstream(log).rdbuf();
        return std::make_pair(WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str());
    };

    const auto [status, out] = run("11");
    ASSERT_EQ(status, 0) << out;
    const auto menu = out.find("ProcedureMenu entered");
    const auto asked = out.find("starting level 11");
    const auto loaded = out.find("scene 'scenes/Levels/Island.json' loaded");
    const auto level = out.find("ProcedureLevel entered");
    ASSERT_NE(level, std::string::npos) << out;
    EXPECT_LT(menu, asked);
    EXPECT_LT(asked, loaded);
    EXPECT_LT(loaded, level);

    for (const char* refused : {"0", "-3", "two"}) {
        const auto [badStatus, badOut] = run(refused);
        EXPECT_EQ(badStatus, 2) << refused;
        EXPECT_EQ(badOut.find("ProcedureLaunch entered"), std::string::npos) << refused;
    }
    // An empty data folder would be the current one: refused too.
    const std::string empty = exe.string() + " --headless --frames 1 --data-dir '' > '" + log.string() + "' 2>&1";
    const int emptyStatus = std::system(empty.c_str());
    EXPECT_TRUE(WIFEXITED(emptyStatus) && WEXITSTATUS(emptyStatus) == 2);
}

// A number past the last level plays the last level and stores it as that, so a win there does
// not run the level index past the rows.
TEST(LevelRoundTrip, ALevelFlagPastTheLastLevelIsTheLastLevel)
{
    game::LaunchOptions options;
    options.StartLevel = 2147483647;
    test::TestGame game(options);
    test::ReadAssetsInUpdate(game);
    ASSERT_TRUE(test::StepUntilProcedure<ProcedureLevel>(game, 600));
    const int last = game::GetDataManager<game::DataLevel>()->MaxLevel();
    ASSERT_GT(last, 1);
    EXPECT_EQ(test::Level().CurrentLevelIndex(), last);
    EXPECT_EQ(game::GetPlayerData()->GetCurLevel(), last);
}

}  // namespace
