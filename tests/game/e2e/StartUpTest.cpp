/*
 * Brings the game to its menu in the harness once, across a restart on one data folder, and as the
 * built executable in a process of its own. The harness tests step frames until InMenu holds, then
 * read the log or the player data. The executable test judges by exit status, captured output and
 * the data folder, and is skipped when no built executable is found.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/core/GameManager.h"
#include "game/procedures/ProcedureMenu.h"
#include "game/data/progress/DataManagers.h"
#include "platform/framework/base/FrameworkHost.h"
#include "platform/framework/procedure/ProcedureComponent.h"
#include "platform/framework/resource/ResourceComponent.h"
#include "tests/support/TestGame.h"

namespace {

bool InMenu(test::TestGame& game)
{
    const auto* current = game.App().Framework().Get<fw::ProcedureComponent>()->CurrentProcedure();
    // An exact match of the dynamic type: a class derived from ProcedureMenu would not count. The
    // null test comes first because typeid of a dereferenced null pointer throws.
    return current != nullptr && typeid(*current) == typeid(game::ProcedureMenu);
}

// Headless, as a player's first start: launch, preload, menu; then the menu idles.
TEST(StartUp, HeadlessRunReachesTheMenuAndIdlesThere)
{
    test::TestGame game;
    ASSERT_TRUE(game.StepUntil([&] { return InMenu(game); }, 600));
    game.Step(300);
    EXPECT_TRUE(InMenu(game));
    const auto lines = game.Log().Lines();
    std::vector<std::string> trail;
    for (const auto& line : lines) {
        if (line.Text.find(" entered") != std::string::npos) trail.push_back(line.Text);
    }
    // The log is read after the idle frames, so a procedure entered again or left for another in
    // that time breaks the equality too.
    EXPECT_EQ(trail, (std::vector<std::string>{"ProcedureLaunch entered", "ProcedurePreload entered",
                                               "ProcedureMenu entered"}));
}

// The second start on the same data folder reads what the first one saved when it quit.
TEST(StartUp, SecondRunReadsTheProgressTheFirstSavedOnQuit)
{
    test::TestGame game;
    ASSERT_TRUE(game.StepUntil([&] { return InMenu(game); }, 600));
    game::GetPlayerData()->SetCoin(1234.0f);
    game::GetPlayerData()->SetCurLevel(3);
    game.Restart();
    ASSERT_TRUE(game.StepUntil([&] { return InMenu(game); }, 600));
    EXPECT_FLOAT_EQ(game::GetPlayerData()->GetCoin(), 1234.0f);
    EXPECT_EQ(game::GetPlayerData()->GetCurLevel(), 3);
}

// The executable itself, as `longshot --headless --frames 600 --data-dir DIR` runs it.
TEST(StartUp, ExecutableLogsTheTrailToTheMenuAndExitsCleanly)
{
    const char* buildDir = std::getenv("LONGSHOT_BUILD_DIR");
    if (buildDir == nullptr) GTEST_SKIP() << "LONGSHOT_BUILD_DIR names the build folder";
    const std::filesystem::path exe = std::filesystem::path(buildDir) / "app" / "longshot";
    if (!std::filesystem::exists(exe)) GTEST_SKIP() << exe << " is not built";
    test::TempDir dataDir;
    const std::filesystem::path log = dataDir.Path() / "run.log";
    // Both runs share the data folder, so the second starts on what the first left; the redirect
    // empties the log each time.
    for (int run = 0; run < 2; ++run) {
        const std::string command = exe.string() + " --headless --frames 600 --data-dir '" + dataDir.Path().string() +
                                    "' > '" + log.string() + "' 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << "run " << run;
        std::stringstream text;
        text << std::ifstream(log).rdbuf();
        const std::string out = text.str();
        const auto launch = out.find("ProcedureLaunch entered");
        const auto preload = out.find("ProcedurePreload entered");
        const auto menu = out.find("ProcedureMenu entered");
        // Only the menu needs this check. npos is the largest value, so a missing preload fails
        // npos < menu below, but a missing menu would pass.
        ASSERT_NE(menu, std::string::npos) << out;
        EXPECT_LT(launch, preload);
        EXPECT_LT(preload, menu);
    }
    EXPECT_TRUE(std::filesystem::exists(dataDir.Path() / "settings.json"));
}

}  // namespace
