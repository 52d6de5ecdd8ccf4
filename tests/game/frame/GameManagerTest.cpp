/*
 * Runs a whole game through TestGame and checks what GameManager sets up, keeps and stores. The
 * first tests look at the component registry before the first frame, at the frame rate and touch
 * settings, and at the registry after the run. The rest use SaveCounter to count settings saves
 * around pause and quit, with the progress loaded and without.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/data/progress/DataGamePrefs.h"
#include "game/core/GameManager.h"
#include "game/frame/ui/TimerComponent.h"
#include "platform/engine/Engine.h"
#include "platform/framework/data/ConfigComponent.h"
#include "platform/framework/data/DataComponent.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/framework/data/SettingComponent.h"
#include "platform/framework/base/FrameworkHost.h"
#include "platform/framework/procedure/ProcedureComponent.h"
#include "tests/support/TestGame.h"

namespace {

TEST(GameManager, RegistryIsWholeBeforeTheFirstFrame)
{
    test::TestGame game;
    auto* procedures = game.App().Framework().Get<fw::ProcedureComponent>();
    ASSERT_NE(procedures, nullptr);
    EXPECT_FALSE(procedures->IsStarted());
    using game::GameManager;
    // Held as void pointers so that unrelated component types fit one table, with the name for the
    // failure text.
    const std::pair<const char*, const void*> registry[] = {
        {"Base", GameManager::Base()},
        {"Config", GameManager::Config()},
        {"DataNode", GameManager::DataNode()},
        {"DataTable", GameManager::DataTable()},
        {"Debugger", GameManager::Debugger()},
        {"Download", GameManager::Download()},
        {"Entity", GameManager::Entity()},
        {"Event", GameManager::Event()},
        {"FileSystem", GameManager::FileSystem()},
        {"Fsm", GameManager::Fsm()},
        {"Localization", GameManager::Localization()},
        {"Network", GameManager::Network()},
        {"ObjectPool", GameManager::ObjectPool()},
        {"Procedure", GameManager::Procedure()},
        {"Resource", GameManager::Resource()},
        {"Scene", GameManager::Scene()},
        {"Setting", GameManager::Setting()},
        {"Sound", GameManager::Sound()},
        {"UI", GameManager::UI()},
        {"WebRequest", GameManager::WebRequest()},
        {"Data", GameManager::Data()},
        {"Splash", GameManager::Splash()},
        {"Timer", GameManager::Timer()},
        {"FlyWallet", GameManager::FlyWallet()},
        {"GunModel", GameManager::GunModel()},
        {"Tip", GameManager::Tip()},
        {"TargetAdjunct", GameManager::TargetAdjunct()},
        {"BuiltinData", GameManager::BuiltinData()},
    };
    for (const auto& [name, component] : registry) EXPECT_NE(component, nullptr) << name;
    // The registry and the framework must hand out the same object, not two of a kind.
    EXPECT_EQ(GameManager::Procedure(), procedures);

    game.Step();
    EXPECT_TRUE(procedures->IsStarted()) << "the machine starts at the end of the first frame";
    EXPECT_TRUE(game.Log().Contains(fw::LogLevel::Info, "ProcedureLaunch entered"));
}

TEST(GameManager, FixesFrameRateAndSingleTouch)
{
    test::TestGame game;
    game.Step();
    eng::Engine& engine = game.App().Engine();
    EXPECT_EQ(engine.TargetFrameRate(), 60);
    // Two fingers with different ids go down in the same frame; with multi-touch off, one of them
    // is counted.
    engine.GetInput().QueueTouch({0, {10, 10}, {}, eng::TouchPhase::Began});
    engine.GetInput().QueueTouch({1, {90, 90}, {}, eng::TouchPhase::Began});
    game.Step();
    EXPECT_EQ(engine.GetInput().TouchCount(), 1);
}

TEST(GameManager, RegistryEmptiesWhenTheRunEnds)
{
    {
        // The inner scope ends the run: the checks after it need the game already destroyed.
        test::TestGame game;
        game.Step();
        ASSERT_NE(game::GameManager::Event(), nullptr);
    }
    EXPECT_EQ(game::GameManager::Event(), nullptr);
    EXPECT_EQ(game::GameManager::Timer(), nullptr);
}

// The progress saver on the data component, and a count of the settings store's saves.
struct SaveCounter {
    explicit SaveCounter(test::TestGame& game) : game(game)
    {
        // The hook goes in after the first step, so saves made during that step are not counted.
        game.Step();
        setting = game::GameManager::Setting();
        // A save passes through several stages; counting at TempWritten alone gives one per save.
        // Returning true lets the save carry on.
        setting->SetFaultHook([this](fw::SettingSaveStage stage) {
            if (stage == fw::SettingSaveStage::TempWritten) ++saves;
            return true;
        });
        prefs = &game::GameManager::Data()->Add<game::DataGamePrefs>();
    }
    // Parses the default config before LoadAll, so the data is loaded with the config in place. An
    // unreadable file gives an empty text here. The ASSERT leaves just this method, and the
    // calling test continues after a failure.
    void LoadProgress()
    {
        std::ifstream in(game.App().Options().AssetRoot / "config" / "DefaultConfig.txt");
        std::stringstream text;
        text << in.rdbuf();
        game::GameManager::Config()->ParseData(text.str());
        game::GameManager::Data()->LoadAll();
        ASSERT_TRUE(prefs->IsLoadDataFinish());
    }
    test::TestGame& game;
    fw::SettingComponent* setting = nullptr;
    // Points at the object the data component holds; the counter doesn't own it.
    game::DataGamePrefs* prefs = nullptr;
    int saves = 0;
};

TEST(GameManager, PauseSavesOnceAndResumeDoesNotSave)
{
    test::TestGame game;
    SaveCounter counter(game);
    counter.LoadProgress();
    game.App().Pause(true);
    game.App().Pause(false);
    // The one save belongs to Pause(true); resuming adds none.
    EXPECT_EQ(counter.saves, 1);
}

TEST(GameManager, QuitSavesEvenRightAfterAPauseSave)
{
    test::TestGame game;
    SaveCounter counter(game);
    counter.LoadProgress();
    game.App().Pause(true);
    game.App().Quit();
    // One save for the pause and one for the quit, although nothing changed in between.
    EXPECT_EQ(counter.saves, 2);
    EXPECT_TRUE(std::filesystem::exists(game.DataDir() / "settings.json"));
}

TEST(GameManager, PauseBeforeTheProgressLoadedStoresNothing)
{
    test::TestGame game;
    SaveCounter counter(game);
    // DataGamePrefs is registered but LoadProgress was not called, so neither pause nor quit may
    // write progress that was never read.
    game.App().Pause(true);
    game.App().Quit();
    EXPECT_EQ(counter.saves, 0);
    // The launch may have stored its sound switches; no progress is there.
    fw::SettingComponent stored;
    // A separate component reads the file back, so the check sees what is on disk and not the
    // running game's memory.
    stored.Load(game.DataDir() / "settings.json");
    EXPECT_FALSE(stored.HasSetting("PlayerProgress"));
}

}  // namespace
