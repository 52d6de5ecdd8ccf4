// A start that cannot complete says why: a broken table or configuration line shows a dialog
// naming the asset and the fault, whose OK ends the run with a failure status; a headless run,
// which nobody can answer, logs the dialog's text and exits with that status.
#include "longshot/SourceTree.h"
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "game/procedures/BuiltinDataComponent.h"
#include "game/core/GameManager.h"
#include "game/procedures/UpdateDialog.h"
#include "game/frame/ui/UpdateResourceForm.h"
#include "platform/engine/Engine.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Node.h"
#include "platform/ui/UIRoot.h"
#include "game/data/progress/DataManagers.h"
#include "game/data/progress/PlayerDataCenter.h"
#include "game/models/DataLevel.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"
#include "tests/support/TestGame.h"

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path)
{
    std::stringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

// The shipped assets with one file changed by `edit`.
void CopyAssetsWith(const fs::path& to, const std::string& file, const std::function<std::string(std::string)>& edit)
{
    fs::copy(LONGSHOT_SOURCE_ASSETS, to, fs::copy_options::recursive);
    const fs::path changed = to / file;
    const std::string text = edit(ReadText(changed));
    std::ofstream(changed, std::ios::binary | std::ios::trunc) << text;
}

struct Breakage {
    const char* what;
    const char* file;
    std::function<std::string(std::string)> edit;
    const char* shown;  // in the dialog's text
};

const Breakage& BrokenTable()
{
    static const Breakage b{"a table cell", "tables/Gun.txt",
                            [](std::string t) {
                                const auto at = t.find("\tRanger\t10002\t50\t");
                                return t.replace(at, 17, "\tRanger\t10002\tfifty\t");
                            },
                            "column 4 (AttackValue): \"fifty\" is not a float"};
    return b;
}

const Breakage& BrokenConfig()
{
    static const Breakage b{"a configuration line", "config/DefaultConfig.txt",
                            [](std::string t) { return t + "this line has no value\n"; }, "is not key=value"};
    return b;
}

TEST(StartFailure, TheHarnessShowsTheDialogAndItsOkEndsTheRunWithAFailureStatus)
{
    for (const Breakage* b : {&BrokenTable(), &BrokenConfig()}) {
        SCOPED_TRACE(b->what);
        test::TempDir assets;
        CopyAssetsWith(assets.Path() / "a", b->file, b->edit);
        game::LaunchOptions options;
        options.AssetRoot = assets.Path() / "a";
        test::TestGame game(options);
        ASSERT_TRUE(game.StepUntil([&] { return !game.App().HeldStartDialog().empty(); }, 120));
        const std::string held = game.App().HeldStartDialog();
        EXPECT_NE(held.find(fs::path(b->file).filename().string()), std::string::npos) << held;
        EXPECT_NE(held.find(b->shown), std::string::npos) << held;

        // The player reads it and presses OK.
        const game::UpdateResourceForm* form = game::GameManager::BuiltinData()->UpdateResourceFormTemplate();
        ASSERT_NE(form->OKButtonObj(), nullptr);
        const std::string path = form->OKButtonObj()->Path().substr(game.App().UIRoot().RootNode().Name().size() + 1);
        EXPECT_TRUE(game.App().UIRoot().Events().Tap(path)) << path;
        game.Step();
        EXPECT_TRUE(game.App().Engine().QuitRequested());
        EXPECT_EQ(game.App().Engine().ExitCode(), game::UpdateDialog::EXIT_START_FAILED);
    }
}

TEST(StartFailure, AHeadlessOrWindowRunLogsTheDialogAndExitsWithAFailureStatus)
{
    const char* buildDir = std::getenv("LONGSHOT_BUILD_DIR");
    if (buildDir == nullptr) GTEST_SKIP() << "LONGSHOT_BUILD_DIR names the build folder";
    const fs::path exe = fs::path(buildDir) / "app" / "longshot";
    if (!fs::exists(exe)) GTEST_SKIP() << exe << " is not built";
    for (const Breakage* b : {&BrokenTable(), &BrokenConfig()}) {
        SCOPED_TRACE(b->what);
        test::TempDir dir;
        CopyAssetsWith(dir.Path() / "a", b->file, b->edit);
        const fs::path log = dir.Path() / "run.log";
        // No frame count: the run must end by itself.
        const std::string command = exe.string() + " --headless --assets '" + (dir.Path() / "a").string() +
                                    "' --data-dir '" + (dir.Path() / "d").string() + "' > '" + log.string() + "' 2>&1";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), game::UpdateDialog::EXIT_START_FAILED);
        const std::string out = ReadText(log);
        EXPECT_NE(out.find("held on a dialog"), std::string::npos) << out;
        EXPECT_NE(out.find(b->shown), std::string::npos) << out;

        // In a window (offscreen here) the run that ends on the dialog fails the same way.
        const std::string windowed = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + exe.string() +
                                     " --frames 300 --screenshot '" + (dir.Path() / "shot.png").string() +
                                     "' --assets '" + (dir.Path() / "a").string() + "' --data-dir '" +
                                     (dir.Path() / "w").string() + "' > '" + log.string() + "' 2>&1";
        const int windowStatus = std::system(windowed.c_str());
        ASSERT_TRUE(WIFEXITED(windowStatus));
        EXPECT_EQ(WEXITSTATUS(windowStatus), game::UpdateDialog::EXIT_START_FAILED) << ReadText(log);
        EXPECT_NE(ReadText(log).find("held on a dialog"), std::string::npos) << ReadText(log);
    }
}

// The start held on the version check's dialog: a headless run does not idle behind it. (No frame
// count: a counted run races through its frames faster than the refused connection is reported.)
TEST(StartFailure, AHeadlessRunHeldOnAVersionDialogExitsWithAFailureStatus)
{
    const char* buildDir = std::getenv("LONGSHOT_BUILD_DIR");
    if (buildDir == nullptr) GTEST_SKIP() << "LONGSHOT_BUILD_DIR names the build folder";
    const fs::path exe = fs::path(buildDir) / "app" / "longshot";
    if (!fs::exists(exe)) GTEST_SKIP() << exe << " is not built";
    test::TempDir dir;
    fs::copy(LONGSHOT_SOURCE_ASSETS, dir.Path() / "a", fs::copy_options::recursive);
    // The version file's address points at a port nothing listens on.
    const fs::path buildInfo = dir.Path() / "a" / "config" / "BuildInfo.json";
    ASSERT_TRUE(fs::exists(buildInfo));
    std::string info = ReadText(buildInfo);
    const auto at = info.find("http");
    ASSERT_NE(at, std::string::npos);
    info.replace(at, info.find('"', at) - at, "http://127.0.0.1:9/{0}/version.json");
    std::ofstream(buildInfo, std::ios::trunc) << info;
    const fs::path log = dir.Path() / "run.log";
    const std::string command = exe.string() + " --headless --resource-mode updatable --assets '" +
                                (dir.Path() / "a").string() + "' --data-dir '" + (dir.Path() / "d").string() + "' > '" +
                                log.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), game::UpdateDialog::EXIT_START_FAILED);
    EXPECT_NE(ReadText(log).find("held on a dialog"), std::string::npos) << ReadText(log);
}

// A level whose scene does not load: the player reads why over the menu he is back in, with the
// progress he had, and OK takes the dialog away without ending the run.
TEST(StartFailure, ALevelWhoseSceneIsDamagedIsLeftForTheMenuWithTheMessageAndTheProgressKept)
{
    test::TempDir assets;
    CopyAssetsWith(assets.Path() / "a", "scenes/Levels/Desert.json",
                   [](std::string t) { return t.substr(0, t.size() / 2); });
    game::LaunchOptions options;
    options.AssetRoot = assets.Path() / "a";
    test::TestGame game(options);
    ASSERT_TRUE(test::BootToMenu(game));
    game::PlayerDataCenter& player = *game::GetPlayerData();
    const float coins = player.GetCoin();

    test::StartBattle(game, 1);
    ASSERT_TRUE(game.StepUntil([] { return !game::UpdateDialog::HeldText().empty(); }, 300));
    const std::string held = game::UpdateDialog::HeldText();
    EXPECT_NE(held.find("'scenes/Levels/Desert.json' could not be loaded: "), std::string::npos) << held;
    ASSERT_TRUE(test::StepUntilProcedure<game::ProcedureMenu>(game, 10));
    EXPECT_FALSE(test::Level().IsInLevel());
    EXPECT_EQ(game.Log().Count(fw::LogLevel::Info, "ProcedureLevel entered"), 0u);
    EXPECT_EQ(player.GetCurLevel(), 1);
    EXPECT_EQ(player.GetCoin(), coins);

    const game::UpdateResourceForm* form = game::UpdateDialog::Form();
    const std::string path = form->OKButtonObj()->Path().substr(game.App().UIRoot().RootNode().Name().size() + 1);
    EXPECT_TRUE(game.App().UIRoot().Events().Tap(path)) << path;
    game.Step();
    EXPECT_TRUE(game::UpdateDialog::HeldText().empty());
    EXPECT_FALSE(game.App().Engine().QuitRequested());

    // The menu works on: the next battle asks for the scene again.
    test::StartBattle(game, 1);
    ASSERT_TRUE(game.StepUntil([] { return !game::UpdateDialog::HeldText().empty(); }, 300));
    EXPECT_TRUE(test::StepUntilProcedure<game::ProcedureMenu>(game, 10));
}

}  // namespace
