// A new player's game, played from a fresh install on the shipped content by the road player, who
// works only what the screen shows: the splash, the menu, the battle, each level through the scope,
// the revive, the result's claim and the unlock boxes, and back to the menu. He plays levels 1 to 10
// in order; he loses one on purpose with most of its men down and revives by video, loses one by
// shooting its hostage (no revive is offered then) and plays it again, quits in the middle of a
// level, and takes the day's sign-in and a finished task in the menu. Between levels he looks into
// the refit form and the gun shop and buys what they show better than his and within his coins; the
// first gun box that asks coins he declines, and buys that gun from the menu's carousel once it is
// on sale there and the bar covers its price, and plays on with it. The coins the bar shows after
// each claim are the coins it showed before plus the reward the result form showed (doubled when
// claimed by video), so a form that shows one thing and pays another fails here; after every
// restart the saved progress is what the player had.
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <string>

#include "game/core/GameManager.h"
#include "game/data/progress/DataManagers.h"
#include "game/data/progress/PlayerDataCenter.h"
#include "platform/framework/data/DataNode.h"
#include "platform/framework/data/DataNodeComponent.h"
#include "tests/support/FakeClock.h"
#include "tests/support/RoadPlayer.h"
#include "tests/support/TestGame.h"

namespace {

using game::LevelResult;
using test::RoadPlayer;

// The saved progress as path -> value text: what a restart must bring back.
using Progress = std::map<std::string, std::string>;

void Collect(const fw::DataNode& node, const std::string& path, Progress& into)
{
    const std::string value = node.GetString("");
    if (!value.empty()) into[path] = value;
    for (const fw::DataNode* child : node.GetAllChildren()) Collect(*child, path + "/" + child->Name(), into);
}

Progress SavedProgress()
{
    Progress progress;
    const game::PlayerDataCenter* store = game::GetPlayerData();
    const fw::DataNode* root = store != nullptr ? game::GameManager::DataNode()->GetNode(store->RootName()) : nullptr;
    if (root != nullptr) Collect(*root, root->Name(), progress);
    return progress;
}

std::string Differences(const Progress& had, const Progress& has)
{
    std::string out;
    for (const auto& [key, value] : had) {
        const auto it = has.find(key);
        if (it == has.end()) {
            out += "\n  " + key + " = " + value + " is gone";
        } else if (it->second != value) {
            out += "\n  " + key + " = " + value + " came back as " + it->second;
        }
    }
    for (const auto& [key, value] : has)
        if (!had.contains(key)) out += "\n  " + key + " = " + value + " is new";
    return out;
}

// Quits the game, starts it again on the same data and waits for the menu; the progress it finds
// is what the player had when he quit.
void RestartAndCompare(test::TestGame& game, RoadPlayer& player, const std::string& when)
{
    SCOPED_TRACE("restart " + when);
    // The phone's home button first: the game saves as it goes to the background, and is then
    // closed there.
    game.App().Pause(true);
    const Progress had = SavedProgress();
    const std::string inHand = RoadPlayer::GunInHand();
    game.Restart();
    player.Note("quits the game " + when + " and starts it again");
    ASSERT_TRUE(player.WaitForMenu());
    EXPECT_EQ(had, SavedProgress()) << Differences(had, SavedProgress());
    // And the forms show it: each part he bought is still his in the refit form, each gun he
    // bought still his in the carousel, and the gun in hand when he quit from the menu is in hand.
    for (const std::string& part : player.PartsBought()) EXPECT_TRUE(player.RefitShowsOwned(part)) << part;
    for (const RoadPlayer::GunBought& gun : player.GunsBought())
        EXPECT_TRUE(player.MenuShowsGunOwned(gun.gun)) << gun.gun;
    if (!inHand.empty()) {
        EXPECT_TRUE(player.MenuShowsGunInHand(inHand)) << inHand;
    }
}

void ExpectPaidAsShown(const RoadPlayer::LevelRun& run)
{
    ASSERT_TRUE(run.coinsBefore && run.coinsAfter) << run.Describe();
    EXPECT_GT(run.rewardShown, 0) << run.Describe();
    EXPECT_EQ(*run.coinsAfter - *run.coinsBefore, run.rewardShown * (run.doubled ? 2 : 1)) << run.Describe();
}

void PlayTheFirstTenLevels(test::FakeClock& clock, test::TestGame& game, RoadPlayer& player)
{
    // The first gun box that asks coins he passes over, to buy that gun in the menu later.
    player.DeclineGunBoxes(1);
    ASSERT_TRUE(player.WaitForMenu());

    for (int level = 1; level <= 10; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        RoadPlayer::Plan plan;
        if (level == 5) plan.killsThenWaste = 2;  // two of its three men, then the bullets thrown away
        if (level == 9) plan.hitHostage = true;
        if (level == 7) {
            // In the middle of the level he quits; the level is played from its start again.
            ASSERT_TRUE(player.PlayFor(900));
            ASSERT_NO_FATAL_FAILURE(RestartAndCompare(game, player, "in the middle of level 7"));
        }
        const std::size_t gunsBought = player.GunsBought().size();
        const RoadPlayer::LevelRun run = player.PlayLevel(plan);
        ASSERT_TRUE(run.backInMenu) << run.Describe();
        // A gun bought in the menu on the way to the level is the one he plays it with.
        if (player.GunsBought().size() > gunsBought) {
            EXPECT_EQ(run.gun, player.GunsBought().back().gun);
        }
        ASSERT_TRUE(run.Won()) << run.Describe();
        EXPECT_EQ(run.level, level);
        ExpectPaidAsShown(run);
        if (level == 5) {
            EXPECT_TRUE(run.reviveOffered && run.revived) << run.Describe();
            EXPECT_EQ(run.results, std::vector<LevelResult>{LevelResult::Success}) << "revived, the level goes on";
        } else if (level == 9) {
            EXPECT_FALSE(run.reviveOffered) << "a shot hostage ends the level without a second chance";
            EXPECT_EQ(run.results, (std::vector<LevelResult>{LevelResult::Fail, LevelResult::Success}));
        } else {
            EXPECT_EQ(run.results, std::vector<LevelResult>{LevelResult::Success});
        }
        // The minutes a level takes at the phone.
        clock.Advance(std::chrono::minutes(3));
        if (level % 3 == 0) {
            ASSERT_NO_FATAL_FAILURE(RestartAndCompare(game, player, "after level " + std::to_string(level)));
        }
    }
    // On the way the menu offered the day's sign-in and a finished task, and he took both; the
    // refit form sold him a better part early on, so the restarts after it brought it back.
    EXPECT_GE(player.SignInsClaimed(), 1);
    EXPECT_GE(player.TasksClaimed(), 1);
    EXPECT_FALSE(player.PartsBought().empty());
    // The gun he passed over in its box he bought in the menu, for the price the offer showed, and
    // played on with it.
    ASSERT_EQ(player.GunsBought().size(), 1u);
    const RoadPlayer::GunBought& gun = player.GunsBought().front();
    ASSERT_TRUE(gun.coinsBefore && gun.coinsAfter) << gun.gun;
    EXPECT_GT(gun.price, 0) << gun.gun;
    EXPECT_EQ(*gun.coinsBefore - *gun.coinsAfter, gun.price) << gun.gun;
    EXPECT_TRUE(gun.inHand) << gun.gun;
}

TEST(Playthrough, ANewPlayerPlaysTheFirstTenLevels)
{
    // A morning's play on one day: the daily state stays the day's throughout.
    test::FakeClock clock;
    clock.SetLocal(2026, 6, 1, 9);
    test::TestGame game;
    RoadPlayer player{game};
    PlayTheFirstTenLevels(clock, game, player);
    // The road as he saw it: levels won and lost, the coins at each step, the revive.
    for (const std::string& line : player.Log()) std::cout << line << "\n";
}

}  // namespace
