/*
 * Runs whole games from the menu through the scene-loading procedure into a level and checks what
 * that phase loads, unloads, shows and logs. The tests start a battle, or put a scene id into the
 * state machine by hand, then step by frames until the wanted procedure is current, so
 * expectations belong to a definite moment. Event answers are gathered by subscriptions on the
 * running game, which therefore has to exist first and be destroyed last. Battle numbers are
 * chosen by scene: 1, 2 and 10 play in Desert, 11 in Island.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "game/events/LoadSceneFinishEventArgs.h"
#include "game/core/GameManager.h"
#include "game/core/ProcedureFlags.h"
#include "game/frame/ui/SplashComponent.h"
#include "game/frame/ui/UIExtension.h"
#include "platform/framework/ui/UIComponent.h"
#include "platform/ui/Node.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/framework/scene/LoadSceneSuccessEventArgs.h"
#include "platform/framework/scene/UnloadSceneSuccessEventArgs.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"

namespace {

using game::LevelState;
using game::ProcedureLevel;
using game::ProcedureLoadingScene;
using game::ProcedureMenu;

constexpr const char* kDesert = "scenes/Levels/Desert.json";
constexpr const char* kIsland = "scenes/Levels/Island.json";

// The scene ids the finish event announces, in order.
class FinishEvents {
public:
    FinishEvents()
    {
        // The handler captures this, so the object must stay at its address for as long as the
        // subscription lives.
        m_Subscription = game::GameManager::Event()->Subscribe<game::LoadSceneFinishEventArgs>(
            [this](const void*, const game::LoadSceneFinishEventArgs& e) { m_SceneIds.push_back(e.SceneId()); });
    }
    // Unsubscribing here keeps a later event from writing into a destroyed vector. It needs a
    // living GameManager, so the game is declared before this object in each test.
    ~FinishEvents() { game::GameManager::Event()->Unsubscribe(m_Subscription); }
    const std::vector<int>& SceneIds() const { return m_SceneIds; }

private:
    fw::SubscriptionId m_Subscription;
    std::vector<int> m_SceneIds;
};

// Out of the level and back in the menu.
void LeaveLevel(test::TestGame& game)
{
    // Setting the state does not leave at once; the procedure change follows within the next five
    // frames.
    test::ChangeLevelState(game, LevelState::Exit);
    ASSERT_TRUE(test::StepUntilProcedure<ProcedureMenu>(game, 5));
}

// The level is entered in the frame the level model hears of the load, the one after the loading
// phase began.
TEST(LoadingScene, ALevelOfTheLoadedSceneLoadsNothingAndReachesTheLevelOnceTheLoadIsHeard)
{
    test::TestGame game;
    ASSERT_TRUE(test::BootToMenu(game));
    // Subscribed after the boot but before the first level, so the ids of both loads are recorded.
    FinishEvents finished;
    ASSERT_TRUE(test::EnterLevel(game, 1));
    LeaveLevel(game);

    test::StartBattle(game, 2);
    ASSERT_TRUE(test::StepUntilProcedure<ProcedureLoadingScene>(game, 5));
    // The reference is used again after the machine has moved on to the level; by then the scene
    // id has gone back to -1.
    const auto& loading = *test::Procedures(game).GetProcedure<ProcedureLoadingScene>();
    EXPECT_EQ(loading.LoadingSceneId(), 1);
    // Even with Desert already in memory the phase is not complete on entry, because completion
    // waits until the load is heard.
    EXPECT_FALSE(loading.IsLoadSceneCompleted());
    EXPECT_FALSE(test::Scenes(game).SceneIsLoading(kDesert));
    game.Step();
    EXPECT_TRUE(test::InProcedure<ProcedureLevel>(game));
    EXPECT_EQ(test::Level().GetLevelState(), game::LevelState::ProcessingArea);
    EXPECT_EQ(loading.LoadingSceneId(), -1);

    game.Step();
    // Both loads announce their scene, the one that found the scene loaded too.
    EXPECT_EQ(finished.SceneIds(), (std::vector<int>{1, 1}));
    // The log is counted over the whole run, so one line for two level entries proves that the
    // second entry loaded nothing.
    EXPECT_EQ(game.Log().Count(fw::LogLevel::Info, std::string("scene '") + kDesert + "' loaded"), 1u);
    EXPECT_EQ(test::Scenes(game).GetLoadedSceneAssetNames(), std::vector<std::string>{kDesert});
}

TEST(LoadingScene, ALevelOfAnotherSceneUnloadsThePreviousOne)
{
    test::TestGame game;
    ASSERT_TRUE(test::BootToMenu(game));
    FinishEvents finished;
    ASSERT_TRUE(test::EnterLevel(game, 10));
    LeaveLevel(game);

    // The two subscriptions below start only after Desert was loaded, so the list holds just the
    // answers of the change to Island, in the order they came.
    std::vector<std::string> answers;
    fw::EventComponent& events = *game::GameManager::Event();
    const auto unloaded =
        events.Subscribe<fw::UnloadSceneSuccessEventArgs>([&](const void*, const fw::UnloadSceneSuccessEventArgs& e) {
            answers.push_back("unloaded " + e.SceneAssetName());
        });
    const auto loaded =
        events.Subscribe<fw::LoadSceneSuccessEventArgs>([&](const void*, const fw::LoadSceneSuccessEventArgs& e) {
            answers.push_back("loaded " + e.SceneAssetName());
        });
    test::StartBattle(game, 11);
    ASSERT_TRUE(test::StepUntilProcedure<ProcedureLoadingScene>(game, 5));
    // Desert is already gone when the loading procedure is first seen, while Island is still on
    // its way.
    EXPECT_FALSE(test::Scenes(game).SceneIsLoaded(kDesert));
    EXPECT_FALSE(test::Procedures(game).GetProcedure<ProcedureLoadingScene>()->IsLoadSceneCompleted());

    ASSERT_TRUE(test::StepUntilProcedure<ProcedureLevel>(game, 10));
    game.Step();
    // Both handlers write into a local vector that is destroyed before the game, so they are
    // removed before the test ends.
    events.Unsubscribe(unloaded);
    events.Unsubscribe(loaded);
    EXPECT_EQ(answers,
              (std::vector<std::string>{std::string("unloaded ") + kDesert, std::string("loaded ") + kIsland}));
    EXPECT_EQ(test::Scenes(game).GetLoadedSceneAssetNames(), std::vector<std::string>{kIsland});
    EXPECT_EQ(finished.SceneIds(), (std::vector<int>{1, 2}));
    EXPECT_EQ(test::Level().CurrentLevelIndex(), 11);
}

// Every form goes and the loading layer covers the screen until the player stands in the level.
TEST(LoadingScene, EntryClosesEveryFormAndShowsTheLoadingLayerUntilTheLevelStands)
{
    test::TestGame game;
    ASSERT_TRUE(test::BootToMenu(game));
    fw::UIComponent& ui = *game::GameManager::UI();
    // One form is opened on purpose: without it the later check for an empty list would pass even
    // if nothing had been closed.
    ASSERT_TRUE(game::UIExtension::OpenUIForm(&ui, game::UIFormId::UITipForm).has_value());
    ASSERT_FALSE(ui.GetAllLoadedUIForms().empty());
    const ui::Node* layer = game::GameManager::Splash()->LoadingLayer();
    ASSERT_NE(layer, nullptr);
    ASSERT_FALSE(layer->ActiveSelf());

    test::StartBattle(game, 1);
    ASSERT_TRUE(test::StepUntilProcedure<ProcedureLoadingScene>(game, 5));
    EXPECT_TRUE(ui.GetAllLoadedUIForms().empty());
    EXPECT_TRUE(layer->ActiveSelf());
    ASSERT_TRUE(test::StepUntilProcedure<ProcedureLevel>(game, 10));
    // The layer may outlast the procedure change, so its hiding gets up to 60 frames instead of
    // being expected in the entry frame.
    EXPECT_TRUE(game.StepUntil([&] { return !layer->ActiveSelf(); }, 60));
}

TEST(LoadingScene, ASceneIdWithoutSceneViewWarnsOnceAndWaits)
{
    test::TestGame game;
    ASSERT_TRUE(test::BootToMenu(game));
    fw::ProcedureOwner& machine = *test::Procedures(game).Machine();
    // The menu is bypassed here, so the scene id must be in the machine's data before the state
    // change that uses it.
    machine.SetData<int>(game::ProcedureFlags::SCENE_ID, 999);
    machine.ChangeState<ProcedureLoadingScene>();
    // Sixty frames in the waiting state give a warning issued per update the chance to show up as
    // a count above one.
    game.Step(60);
    EXPECT_TRUE(test::InProcedure<ProcedureLoadingScene>(game));
    EXPECT_EQ(game.Log().Count(fw::LogLevel::Warning, "scene 999"), 1u);
    EXPECT_TRUE(test::Scenes(game).GetLoadedSceneAssetNames().empty());
}

TEST(LoadingScene, AFailedLoadIsLoggedOnceWithItsCauseAndTheLevelIsLeftForTheMenu)
{
    test::AssetCopy assets;
    // The file stays present but its array and object are never closed, so the load fails on the
    // content and not on a missing file. The damage is done in the copied tree before the game is
    // built on it.
    std::ofstream(assets / kDesert, std::ios::trunc) << "{ \"format\": 1, \"objects\": [";
    game::LaunchOptions options;
    options.AssetRoot = assets.Root();
    test::TestGame game(options);
    ASSERT_TRUE(test::BootToMenu(game));

    test::StartBattle(game, 1);
    ASSERT_TRUE(test::StepUntilProcedure<ProcedureLoadingScene>(game, 5));
    // These frames cover the failure and the way back to the menu, and would reveal a repeated
    // attempt as a second error line.
    game.Step(120);
    EXPECT_TRUE(test::InProcedure<ProcedureMenu>(game));
    const std::string line = std::string("can not load scene '") + kDesert + "'";
    EXPECT_EQ(game.Log().Count(fw::LogLevel::Error, line), 1u);
    // A level model left in Loading would still claim a load that has already failed.
    EXPECT_NE(test::Level().GetLevelState(), LevelState::Loading);
}

}  // namespace
