/*
 * Checks what the preload requests, how load events complete it, what it passes on to the models,
 * the dictionary and the ad and analytics code, and how one bad asset holds it back. The shared
 * state is LoadFinishFlags, which maps each asset path to whether it has been loaded; the menu
 * follows when all are true. Apart from the direct call of ReadLevelData, the tests boot a game
 * and step it by frames. One of them also fires load events by hand, to show that the user data
 * decides which events count.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "game/core/GameManager.h"
#include "game/procedures/PreloadAssetList.h"
#include "game/procedures/ProcedureMenu.h"
#include "game/procedures/ProcedurePreload.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataScene.h"
#include "game/core/GameUtility.h"
#include "game/models/DataUISignIn.h"
#include "game/services/AdManager.h"
#include "game/services/AndroidAnalyticsChannel.h"
#include "platform/framework/base/BaseComponent.h"
#include "platform/framework/data/ConfigComponent.h"
#include "platform/framework/data/DataNodeComponent.h"
#include "platform/framework/data/LoadConfigSuccessEventArgs.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/framework/localization/LoadDictionaryFailureEventArgs.h"
#include "platform/framework/localization/LoadDictionarySuccessEventArgs.h"
#include "platform/framework/localization/LocalizationComponent.h"
#include "tests/game/frame/ProcedureTestSupport.h"

namespace {

using game::GameManager;
using game::ProcedurePreload;

std::string NodeText(std::string_view path)
{
    const fw::DataNode* node = GameManager::DataNode()->GetNode(path);
    // The marker text keeps a missing node from being equal to an empty configuration value.
    return node != nullptr ? node->GetString() : std::string("<none>");
}

bool NodeFlag(std::string_view path)
{
    const fw::DataNode* node = GameManager::DataNode()->GetNode(path);
    // A missing node and a node without a flag both read as false, so callers learn only whether
    // the flag is set.
    return node != nullptr && node->GetBool(false);
}

ProcedurePreload& Preload(test::TestGame& game)
{
    // The procedure object and its flags remain readable after the game has moved on to the menu.
    return *game.App().Framework().Get<fw::ProcedureComponent>()->GetProcedure<ProcedurePreload>();
}

TEST(Preload, RequestsEveryTableTheConfigurationAndEveryLayoutAtOnce)
{
    test::TestGame game;
    test::ReadAssetsInUpdate(game);
    ASSERT_TRUE(test::StepUntilProcedure<ProcedurePreload>(game));
    // Read as soon as the preload is current. If entries were added bit by bit, all of them could
    // be true for a moment and the menu would be entered too early.
    const auto& flags = Preload(game).LoadFinishFlags();
    EXPECT_EQ(flags.size(), 30u) << "21 tables, the configuration, 8 layouts, all entered on entry";
    for (std::string_view table : game::PreloadAssetList::TableNames) {
        // Keys are full asset paths, so the table Gun is found as tables/Gun.txt.
        EXPECT_TRUE(flags.contains("tables/" + std::string(table) + ".txt")) << table;
    }
    EXPECT_TRUE(flags.contains("config/DefaultConfig.txt"));
    for (const char* kind :
         {"Desert", "Island", "Snow", "Valley", "Desert_Night", "Island_Night", "Snow_Night", "Valley_Night"}) {
        EXPECT_TRUE(flags.contains("layouts/" + std::string(kind) + ".txt")) << kind;
    }
}

TEST(Preload, CompletesIntoTheMenuWithModelsLayoutsTextsAndAdValues)
{
    test::TestGame game;
    test::ReadAssetsInUpdate(game);
    ASSERT_TRUE(test::StepUntilProcedure<game::ProcedureMenu>(game));
    const ProcedurePreload& preload = Preload(game);
    // Naming the asset in the message shows which load was left open, which reaching the menu
    // alone would not.
    for (const auto& [asset, loaded] : preload.LoadFinishFlags()) EXPECT_TRUE(loaded) << asset;

    // Every scene row got the layouts of its kind.
    const auto* scenes = game::GetDataManager<game::DataScene>();
    ASSERT_NE(scenes, nullptr);
    ASSERT_NE(scenes->GetSceneData(1), nullptr);
    // Level 1 is looked up for each of the eight scene ids, so a scene left without its layouts is
    // reported by its id.
    for (int sceneId = 1; sceneId <= 8; ++sceneId) EXPECT_NE(scenes->GetLevelData(sceneId, 1), nullptr) << sceneId;
    EXPECT_EQ(game.Log().Count(fw::LogLevel::Error), 0u);

    // The localization table filled the dictionary, keyed by the decimal text id.
    EXPECT_EQ(GameManager::Localization()->GetString("1"), "PLAY");

    // The six values went from the configuration to the data-node tree; the ad back end started.
    const fw::ConfigComponent& config = *GameManager::Config();
    // Compared with the loaded configuration and not with literals, so the test holds when the
    // configured ids change.
    EXPECT_EQ(NodeText(game::AdManager::BANNER_PLACEMENT_NODE), config.GetString("Sdk.BannerUnitId"));
    EXPECT_EQ(NodeText(game::AdManager::REWARD_VIDEO_PLACEMENT_NODE), config.GetString("Sdk.RewardVideoUnitId"));
    EXPECT_EQ(NodeText(ProcedurePreload::ANALYTICS_CHANNEL_NODE), config.GetString("Sdk.AnalyticsChannel"));
    // The native id is compared further down, and two empty strings would pass there, so it is
    // first checked to hold something.
    EXPECT_FALSE(config.GetString("Sdk.NativeUnitId").empty());
    const game::AdManager& ads = game::AdManager::Instance();
    // The pointer is checked first because the comparisons below read through it.
    ASSERT_NE(ads.InitArgs(), nullptr);
    EXPECT_EQ(ads.InitArgs()->InterstitialPlacements,
              std::vector<std::string>{config.GetString("Sdk.InterstitialUnitId")});
    EXPECT_EQ(ads.InitArgs()->NativePlacements, std::vector<std::string>{config.GetString("Sdk.NativeUnitId")});
    // Ready only once the Android side has answered the start (on its own thread, so a busy machine
    // may take longer than a few frames: wait for the answer first), then a frame or two later.
    ASSERT_TRUE(game.Android().WaitIdle());
    EXPECT_TRUE(game.StepUntil([] { return NodeFlag(game::AdManager::AD_SDK_READY_NODE); }, 10));
    EXPECT_TRUE(game::AdManager::IsSdkReady());
    EXPECT_TRUE(game::AndroidAnalyticsChannel::Instance().IsInit());
}

TEST(Preload, WithAdsOffNoAdNetworkStartsAndTheReadyFlagStaysUnset)
{
    test::TestGame game;
    test::ReadAssetsInUpdate(game);
    // Set before the first step, so the choice is known by the time the preload would start the
    // ads.
    game.App().Framework().Get<fw::BaseComponent>()->SetWithOutAds(true);
    ASSERT_TRUE(test::StepUntilProcedure<game::ProcedureMenu>(game));
    // Reaching the menu without the ready flag shows that the preload does not wait for an ad
    // network.
    EXPECT_TRUE(game::AdManager::Instance().IsAdsOff());
    EXPECT_FALSE(NodeFlag(game::AdManager::AD_SDK_READY_NODE));
    EXPECT_TRUE(game::AdManager::Instance().IsAdReady("any", "scene")) << "with ads off every ad is granted";
}

struct BrokenAsset {
    // Becomes the last part of the test's name, where GoogleTest accepts no spaces or punctuation
    // such as slashes.
    const char* name;
    // Serves three times: as the file to damage, as the text looked for in the error and as the
    // key into the finish flags.
    const char* asset;
    const char* content;  // nullptr: the asset is missing
};

class PreloadBrokenAsset : public testing::TestWithParam<BrokenAsset> {};

TEST_P(PreloadBrokenAsset, StaysInThePreloadWithOneErrorNamingTheAsset)
{
    const BrokenAsset& c = GetParam();
    test::AssetCopy assets;
    if (c.content == nullptr) {
        std::filesystem::remove(assets / c.asset);
    } else {
        // Appending keeps the good content in front, so it is the added line that breaks the file.
        std::ofstream(assets / c.asset, std::ios::app) << c.content;
    }
    game::LaunchOptions options;
    // The damage is done before the game is built, and only in the copied asset tree that it is
    // pointed at.
    options.AssetRoot = assets.Root();
    test::TestGame game(options);
    test::ReadAssetsInUpdate(game);
    // Long enough for the other loads to finish and for a retry, if there were one, to log a
    // second time.
    game.Step(120);
    EXPECT_TRUE(test::InProcedure<ProcedurePreload>(game));
    EXPECT_EQ(game.Log().Count(fw::LogLevel::Error, c.asset), 1u) << "logged once: there is no retry";
    // Together with the count above, this shows that the only error of the run is the one naming
    // the asset.
    EXPECT_EQ(game.Log().Count(fw::LogLevel::Error), 1u);
    // The entry must still exist and be false; at() throws if the key is missing.
    EXPECT_FALSE(Preload(game).LoadFinishFlags().at(c.asset));
    // With no load pending, it is the false flag that keeps the preload from the menu, not a
    // request still running.
    EXPECT_EQ(GameManager::Resource()->PendingLoadCount(), 0);
}

// Each kind of asset, table, layout and configuration, appears once missing and once broken. The
// broken layout starts with a newline, so the unfinished JSON gets a line of its own.
INSTANTIATE_TEST_SUITE_P(
    Preload, PreloadBrokenAsset,
    testing::Values(BrokenAsset{"MissingTable", "tables/Gun.txt", nullptr},
                    BrokenAsset{"BrokenTable", "tables/Gun.txt", "\tnot-an-id\tBroken\n"},
                    BrokenAsset{"MissingLayout", "layouts/Snow.txt", nullptr},
                    BrokenAsset{"BrokenLayout", "layouts/Snow.txt", "\n{\"LevelId\": 11, \"LevelData\": [\n"},
                    BrokenAsset{"MissingConfiguration", "config/DefaultConfig.txt", nullptr},
                    BrokenAsset{"BrokenConfiguration", "config/DefaultConfig.txt", "a line without a value\n"}),
    [](const testing::TestParamInfo<BrokenAsset>& info) { return std::string(info.param.name); });

// The load events of other requests leave the preload's flags alone; its own dictionary failure is
// logged, and nothing waits on the dictionary.
TEST(Preload, ActsOnlyOnItsOwnLoadEvents)
{
    test::TestGame game;
    ASSERT_TRUE(test::StepUntilProcedure<ProcedurePreload>(game));
    ProcedurePreload& preload = Preload(game);
    fw::EventComponent& events = *GameManager::Event();
    const std::string config = "config/DefaultConfig.txt";
    // Only its address is used, as user data that differs from the preload's own.
    int other = 0;
    // The events are delivered by hand from here on, so the test makes sense only while the
    // configuration is still outstanding.
    ASSERT_FALSE(preload.LoadFinishFlags().at(config));
    // FireNow runs the handlers inside the call, so the flag can be checked on the next line
    // without a step in which real loads could finish.
    events.FireNow(nullptr, fw::LoadConfigSuccessEventArgs::Create(config, 0.0f, &other));
    EXPECT_FALSE(preload.LoadFinishFlags().at(config));
    const std::string dictionary = "tables/Localization.txt";
    events.FireNow(nullptr, fw::LoadDictionaryFailureEventArgs::Create(dictionary, "broken", &other));
    EXPECT_EQ(game.Log().Count(fw::LogLevel::Error), 0u);
    // The same failure as before with the preload as user data: now it is logged, and the count
    // goes from 0 to 1.
    events.FireNow(nullptr, fw::LoadDictionaryFailureEventArgs::Create(dictionary, "broken", &preload));
    EXPECT_EQ(game.Log().Count(fw::LogLevel::Error), 1u);
    // The counterpart of the ignored event: the same path with the preload's own user data sets
    // the flag.
    events.FireNow(nullptr, fw::LoadConfigSuccessEventArgs::Create(config, 0.0f, &preload));
    EXPECT_TRUE(preload.LoadFinishFlags().at(config));
}

TEST(Preload, LayoutTextKeepsOneEntryPerLineAndNoneForTheTrailingNewline)
{
    // Three lines give three entries, at the index of their line: level 3, the blank one, level 5.
    // The newline at the end does not open a fourth.
    const auto read = ProcedurePreload::ReadLevelData(
        "{\"LevelId\":3,\"LevelData\":{\"m_LevelId\":3}}\n"
        "\n"
        "{\"LevelId\":5,\"LevelData\":{\"m_LevelId\":5}}\n");
    ASSERT_TRUE(read.Ok());
    ASSERT_EQ(read.Entries.size(), 3u);
    EXPECT_EQ(read.Entries[0].LevelId, 3);
    EXPECT_EQ(read.Entries[1].LevelId, 0) << "an empty line leaves a default entry in its place";
    EXPECT_FALSE(read.Entries[1].LevelData.has_value());
    EXPECT_EQ(read.Entries[2].LevelId, 5);
}

// The sign-in check runs on a 0.3 s timer of game time, after the menu has been entered: a
// finished seven-day cycle from an earlier day starts again then, not before.
TEST(Preload, SignInCheckRestartsAFinishedCycleAfterTheDelay)
{
    test::TestGame game;
    test::ReadAssetsInUpdate(game);
    ASSERT_TRUE(test::StepUntilProcedure<game::ProcedureMenu>(game));
    game::PlayerDataCenter* store = game::GetPlayerData();
    ASSERT_NE(store, nullptr);
    // The first boot serves to get a player store to prepare. Seven days make the cycle complete,
    // and a sign-in three days back (259200 seconds) puts it on an earlier day.
    store->SetSignInDaysCount(7);
    store->SetSignInTime(game::GameUtility::GetNowTotalSeconds() - 3 * 86400.0);
    // The prepared values have to survive the restart, since the check under test belongs to the
    // second run. The asset setting is made again for that run.
    game.Restart();
    test::ReadAssetsInUpdate(game);
    ASSERT_TRUE(test::StepUntilProcedure<game::ProcedureMenu>(game));
    const auto* signIn = game::GetDataManager<game::DataUISignIn>();
    ASSERT_NE(signIn, nullptr);
    EXPECT_EQ(signIn->GetSignInDays(), 7) << "the check waits for its timer";
    game.Step(12);  // 0.2 s
    EXPECT_EQ(signIn->GetSignInDays(), 7);
    // Together with the 12 frames before, 20 frames are about 0.33 s, just past the 0.3 s delay,
    // so the finished cycle has gone back to 0.
    game.Step(8);
    EXPECT_EQ(signIn->GetSignInDays(), 0);
}

}  // namespace
