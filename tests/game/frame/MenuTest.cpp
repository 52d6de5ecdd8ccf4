/*
 * Follows the menu procedure through its entries and exits: from the preload, through the
 * gun-resource check, into a level and back. MenuGame and UpdatableMenuGame step a game to the
 * menu in their constructors and record how far they got, for the tests to assert. A full set-up
 * is recognised by an active main menu, exactly one level-load handler and a running notice check.
 * MENU_REINIT_FLAG carries the wish for another full set-up from one visit to the next.
 */
#include <gtest/gtest.h>

#include "game/data/progress/LevelData.h"
#include "game/events/LoadLevelEventArgs.h"
#include "game/core/GameManager.h"
#include "game/procedures/ProcedureCheckGunResources.h"
#include "game/core/ProcedureFlags.h"
#include "game/procedures/ProcedureLevel.h"
#include "game/procedures/ProcedureLoadingScene.h"
#include "game/procedures/ProcedureMenu.h"
#include "game/procedures/ProcedurePreload.h"
#include "game/level/GunModelComponent.h"
#include "game/models/DataLevel.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataUINotice.h"
#include "game/models/DataUITask.h"
#include "game/ui/menu/MainUIController.h"
#include "platform/framework/base/BaseComponent.h"
#include "platform/framework/events/EventComponent.h"
#include "tests/game/frame/ProcedureTestSupport.h"

namespace {

using game::GameManager;
using game::ProcedureFlags;
using game::ProcedureMenu;

ProcedureMenu& Menu(test::TestGame& game)
{
    // The menu's procedure object outlives a visit, so it can still be asked about its main UI
    // after the machine has left the menu.
    return *game.App().Framework().Get<fw::ProcedureComponent>()->GetProcedure<ProcedureMenu>();
}

// The menu's handlers of the level-load event; the tutorial holder listens for the whole run.
int LoadLevelHandlers() { return GameManager::Event()->Count(game::LoadLevelEventArgs::EventId()) - 1; }

// A game started in the editor mode and stepped into the menu.
struct MenuGame {
    explicit MenuGame(game::LaunchOptions options = {}) : game(std::move(options))
    {
        // Called before the first step, so it holds for the whole boot.
        test::ReadAssetsInUpdate(game);
        reached = test::StepUntilProcedure<ProcedureMenu>(game);
        // The showroom and the menu guns load over a few frames; the menu's next update opens
        // the main menu.
        gunsReady = game.StepUntil([] { return GameManager::GunModel()->IsMenuGunReady(); }, 30);
        game.Step();
    }
    test::TestGame game;
    bool reached = false;
    bool gunsReady = false;
};

TEST(Menu, FirstEntryFromThePreloadDoesTheFullSetUp)
{
    MenuGame menu;
    ASSERT_TRUE(menu.reached);
    EXPECT_TRUE(GameManager::GunModel()->IsMenuGunReady()) << "every gun resource is present in the editor mode";
    EXPECT_TRUE(Menu(menu.game).MainUI().IsActive());
    // Exactly one: zero would mean that the menu does not listen, two that an entry subscribed
    // twice.
    EXPECT_EQ(LoadLevelHandlers(), 1);
    EXPECT_FALSE(ProcedureFlags::Get(ProcedureFlags::MENU_REINIT_FLAG)) << "cleared at the end of every entry";

    const auto* notice = game::GetDataManager<game::DataUINotice>();
    EXPECT_EQ(notice->NoticeTimes(), 0);
    // At 60 frames a second, 61 frames are just over one second, enough for the repeating notice
    // check to run once but not twice.
    menu.game.Step(61);
    EXPECT_EQ(notice->NoticeTimes(), 1) << "the notice check repeats from the menu's entry";
}

TEST(Menu, PackageModeOpensTheMainMenuOnTheFirstEntry)
{
    game::LaunchOptions options;
    options.ResourceMode = "package";
    MenuGame menu(options);
    ASSERT_TRUE(menu.reached);
    EXPECT_TRUE(GameManager::GunModel()->IsMenuGunReady());
    EXPECT_TRUE(Menu(menu.game).MainUI().IsActive());
    // In package mode the menu must not take the detour through the gun-resource check, so its
    // entry line must not appear at all.
    EXPECT_EQ(menu.game.Log().Count(fw::LogLevel::Info, "ProcedureCheckGunResources entered"), 0u);
}

TEST(Menu, LevelLoadEventLeadsToTheSceneLoadingWithTheSceneIdOneFrameLater)
{
    MenuGame menu;
    ASSERT_TRUE(menu.reached);
    auto* level = game::GetDataManager<game::DataLevel>();
    const game::LevelData* view = level->GetLevelData(1);
    ASSERT_NE(view, nullptr);
    // Fire queues the event, so nothing has changed directly after this call; the next step
    // delivers it.
    GameManager::Event()->Fire(nullptr, game::LoadLevelEventArgs::Create(view));
    EXPECT_TRUE(test::InProcedure<ProcedureMenu>(menu.game)) << "the event waits for its delivery";
    menu.game.Step();
    ASSERT_TRUE(test::InProcedure<game::ProcedureLoadingScene>(menu.game)) << "delivered, then the menu's update";
    auto* machine = GameManager::Procedure()->Machine();
    // The default of -1 makes a scene id that was never set fail the comparison.
    EXPECT_EQ(machine->GetData<int>(ProcedureFlags::SCENE_ID, -1), view->GetSceneData()->GetId());

    // Leaving for a level tears the menu down.
    EXPECT_FALSE(Menu(menu.game).MainUI().IsActive());
    EXPECT_EQ(LoadLevelHandlers(), 0);
    EXPECT_TRUE(ProcedureFlags::Get(ProcedureFlags::MENU_REINIT_FLAG)) << "the return does the full set-up";
    const int checks = game::GetDataManager<game::DataUINotice>()->NoticeTimes();
    // Four seconds of frames are several periods of the notice check, so a timer that survived the
    // exit would raise the count.
    menu.game.Step(240);
    EXPECT_EQ(game::GetDataManager<game::DataUINotice>()->NoticeTimes(), checks) << "every timer was cancelled";
}

TEST(Menu, LevelLoadWithoutLevelOrSceneViewLogsAndStays)
{
    MenuGame menu;
    ASSERT_TRUE(menu.reached);
    const game::LevelData* view = game::GetDataManager<game::DataLevel>()->GetLevelData(1);
    ASSERT_NE(view, nullptr);
    // Has a valid level row but no scene, so it gets past the check for a missing view and fails
    // on the next one. It is a local object and stays alive through the steps that deliver the
    // queued event.
    const game::LevelData sceneless(view->GetDRLevel(), nullptr);
    // Two events, one per error path. The menu has to stay current after both, with each cause in
    // the log.
    GameManager::Event()->Fire(nullptr, game::LoadLevelEventArgs::Create(nullptr));
    GameManager::Event()->Fire(nullptr, game::LoadLevelEventArgs::Create(&sceneless));
    menu.game.Step(3);
    EXPECT_TRUE(test::InProcedure<ProcedureMenu>(menu.game));
    EXPECT_TRUE(menu.game.Log().Contains(fw::LogLevel::Error, "without its level view"));
    EXPECT_TRUE(menu.game.Log().Contains(fw::LogLevel::Error, "has no scene view"));
}

// From the menu into a level and back: the return repeats the full set-up.
TEST(Menu, ReturnFromALevelRepeatsTheFullSetUp)
{
    MenuGame menu;
    ASSERT_TRUE(menu.reached);
    // Level 5 is past that threshold, so the login counted on the return shows up in the task's
    // progress.
    game::GetPlayerData()->SetCurLevel(5);  // the daily tasks count from level 4 on
    auto* tasks = game::GetDataManager<game::DataUITask>();
    const int logins = tasks->AssignmentProgress(game::TaskType::LoginTask);

    Menu(menu.game).MainUI().StartBattle("test");
    // The press already asks for the full set-up on return, while the menu is still the current
    // procedure.
    EXPECT_TRUE(ProcedureFlags::Get(ProcedureFlags::MENU_REINIT_FLAG));
    EXPECT_TRUE(test::InProcedure<ProcedureMenu>(menu.game)) << "a battle never leaves the menu at the press";
    ASSERT_TRUE(test::StepUntilProcedure<game::ProcedureLevel>(menu.game, 600));

    auto* level = game::GetDataManager<game::DataLevel>();
    // Starts the way back; the menu has to be current again within three frames.
    level->ChangeLevelState(game::LevelState::Exit);
    ASSERT_TRUE(test::StepUntilProcedure<ProcedureMenu>(menu.game, 3));
    EXPECT_EQ(menu.game.Log().Count(fw::LogLevel::Info, "ProcedureMenu entered"), 2u);
    EXPECT_TRUE(Menu(menu.game).MainUI().IsActive()) << "the gun models are loaded by then";
    EXPECT_EQ(LoadLevelHandlers(), 1);
    // One more login and no further: the repeated set-up counts the return once.
    EXPECT_EQ(tasks->AssignmentProgress(game::TaskType::LoginTask), logins + 1);
    const int checks = game::GetDataManager<game::DataUINotice>()->NoticeTimes();
    // The same second of frames as after the first entry. A gain of exactly one shows that a
    // single timer runs, not an old one beside a new one.
    menu.game.Step(61);
    EXPECT_EQ(game::GetDataManager<game::DataUINotice>()->NoticeTimes(), checks + 1) << "the notice timer restarted";
}

// A start whose menu has to look for gun resources first: the first entry goes to the gun-resource
// check from inside its own entry, with the battle-start flag still set.
struct UpdatableMenuGame {
    explicit UpdatableMenuGame(bool cancel)
    {
        test::ReadAssetsInUpdate(game);
        reachedPreload = test::StepUntilProcedure<game::ProcedurePreload>(game);
        // The boot so far ran in the editor mode. Both settings change while the preload is
        // current, so they are in force when the menu is entered and sends the game to the
        // gun-resource check.
        GameManager::Base()->SetEditorResourceMode(false);
        GameManager::Resource()->SetResourceMode(fw::ResourceMode::Updatable);
        sawCheck = test::StepUntilProcedure<game::ProcedureCheckGunResources>(game);
        // The player cancels while the gun resources are being looked for.
        if (cancel) ProcedureFlags::Set(ProcedureFlags::GUN_RES_CANCELLED_FLAG, true);
        // The check must hand back to the menu within three frames, with or without the cancel.
        backInMenu = test::StepUntilProcedure<ProcedureMenu>(game, 3);
        gunsReady = game.StepUntil([] { return GameManager::GunModel()->IsMenuGunReady(); }, 30);
        game.Step();
    }
    // The flags below have default values, but these are applied before the constructor body runs,
    // so the results stored there are kept.
    test::TestGame game;
    bool reachedPreload = false;
    bool sawCheck = false;
    bool backInMenu = false;
    bool gunsReady = false;
};

TEST(Menu, BattleCanStartAfterTheFirstEntryWentThroughTheGunResourceCheck)
{
    // False leaves the cancel flag alone, so the check ends with its regular answer.
    UpdatableMenuGame menu(false);
    ASSERT_TRUE(menu.reachedPreload);
    ASSERT_TRUE(menu.sawCheck);
    ASSERT_TRUE(menu.backInMenu);
    EXPECT_TRUE(menu.gunsReady) << "the ready answer ran on the return";
    EXPECT_TRUE(Menu(menu.game).MainUI().IsActive());
    EXPECT_EQ(LoadLevelHandlers(), 1) << "the detour kept the level-load subscription";
    // A battle started after the detour must still lead to the loading procedure, which needs the
    // one subscription counted above.
    Menu(menu.game).MainUI().StartBattle("test");
    EXPECT_TRUE(test::StepUntilProcedure<game::ProcedureLoadingScene>(menu.game, 3));
}

TEST(Menu, ReturnFromACancelledGunUpdateStillOpensTheMainMenuWithWhatIsThere)
{
    // The same route with the cancel flag set. The menu must not be left waiting for guns that the
    // player chose not to fetch.
    UpdatableMenuGame menu(true);
    ASSERT_TRUE(menu.backInMenu);
    EXPECT_TRUE(menu.gunsReady) << "the cancelled answer loads the guns that are present";
    EXPECT_TRUE(Menu(menu.game).MainUI().IsActive());
}

}  // namespace
