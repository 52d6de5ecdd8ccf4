/*
 * Follows a rewarded video from the offer to its answer, against a simulated Android side whose
 * behaviour an AdScript sets. RewardCaller offers the video and records each answer it hears, so
 * comparing the whole list checks both the value and that it came once. Two clocks are at work:
 * script times and latency are real milliseconds, while retries run on game time at 60 steps to
 * the second. Tests therefore use Settle or WaitIdle for the first and plain steps for the second.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "game/core/GameManager.h"
#include "game/frame/ui/TimerComponent.h"
#include "game/procedures/ProcedureMenu.h"
#include "game/services/AdManager.h"
#include "game/services/AdSceneNames.h"
#include "game/services/AdUnitController.h"
#include "game/services/NativeAdSdk.h"
#include "platform/android/AdType.h"
#include "tests/game/services/AdRoads.h"

namespace {

using android::AdScript;
using android::AdType;
using game::AdManager;
namespace AdSceneNames = game::AdSceneNames;
using namespace std::chrono_literals;
using test::AdGame;
using test::RewardCaller;

TEST(AdFlow, AWatchedVideoPaysOnceOnTheMainThreadInALaterFrameThanItsClose)
{
    AdGame ads;
    RewardCaller caller;
    caller.frame = &ads.frame;
    ASSERT_TRUE(caller.Offer());
    // A non-zero id stands for a request that is under way; a refused show returns 0.
    EXPECT_NE(caller.id, 0u);
    EXPECT_TRUE(AdManager::Instance().IsFullScreenAdShowing());
    // The close reaches the game in one drain; its answer comes in the next.
    ads.game.Android().WaitIdle();
    ads.game.Step();
    // The step above was made directly on the game, so the shared frame counter is moved on by
    // hand.
    ++ads.frame;
    EXPECT_TRUE(caller.heard.empty()) << "never in the drain of the close report";
    ads.Frames(2);
    EXPECT_EQ(caller.heard, std::vector<bool>{true});
    EXPECT_EQ(caller.paid, 1);
    EXPECT_TRUE(caller.onMain);
    EXPECT_FALSE(AdManager::Instance().IsFullScreenAdShowing());
}

// Each case runs in a new game with a new caller, so no answer or load carries over from one
// script to the next.
TEST(AdFlow, EachScriptPaysExactlyOnceOrNotAtAll)
{
    AdScript unrewarded;
    unrewarded.Rewarded = false;
    AdScript showFails;
    showFails.ShowFails = true;
    AdScript duplicate;
    duplicate.DuplicateClose = true;
    // Copied from the show failure, so the request fails first and a close follows after 50 ms.
    // That close must not produce a second answer.
    AdScript late = showFails;
    late.LateClose = true;
    late.WatchTime = 50ms;
    struct Case {
        const char* name;
        AdScript script;
        std::chrono::milliseconds latency;
        std::vector<bool> heard;
    };
    const std::vector<Case> cases = {
        {"watched", {}, 0ms, {true}},
        {"watched, 2 s of latency", {}, 2000ms, {true}},
        {"closed without the reward", unrewarded, 0ms, {false}},
        {"show failure", showFails, 0ms, {false}},
        {"duplicate close", duplicate, 0ms, {true}},
        {"late close after the failure's answer", late, 0ms, {false}},
    };
    for (const Case& c : cases) {
        AdGame ads(c.script, c.latency);
        RewardCaller caller;
        // The offer is repeated until it is accepted, since with 2 s of latency the video is not
        // loaded at the first ask. The larger limit leaves room for that wait.
        ASSERT_TRUE(ads.Settle([&] { return caller.Offer(); }, 600)) << c.name;
        // A condition that is never met makes Settle use up its limit, which gives a duplicate or
        // late report time to arrive before the answers are compared.
        ads.Settle([&] { return false; }, c.latency > 0ms ? 300 : 20);
        EXPECT_EQ(caller.heard, c.heard) << c.name;
        EXPECT_EQ(caller.paid, c.heard == std::vector<bool>{true} ? 1 : 0) << c.name;
        EXPECT_FALSE(AdManager::Instance().IsFullScreenAdShowing()) << c.name;
    }
}

TEST(AdFlow, AShowFailureRetriesTheLoadTenSecondsLaterOnGameTime)
{
    AdScript showFails;
    showFails.ShowFails = true;
    AdGame ads(showFails);
    RewardCaller caller;
    ASSERT_TRUE(ads.Settle([&] { return caller.Offer(); }));
    ads.Frames(3);
    ASSERT_EQ(caller.heard, std::vector<bool>{false});
    // Taken after the failure was heard, so what is counted from here on is the retry alone.
    const std::size_t loads = ads.Loads();
    // Timers paused: the retry waits.
    game::GameManager::Timer()->PauseAllTimers();
    // Twelve seconds of frames exceed the ten-second delay, so a retry that ignored the pause
    // would already have loaded.
    ads.game.Step(12 * 60);
    EXPECT_EQ(ads.Loads(), loads);
    game::GameManager::Timer()->ResumeAllTimers();
    // The delay resumes where it stopped: 9 s is still short of 10, and the 2 s that follow bring
    // it to 11.
    ads.game.Step(9 * 60);
    EXPECT_EQ(ads.Loads(), loads);
    ads.game.Step(2 * 60);
    ads.game.Android().WaitIdle();
    EXPECT_EQ(ads.Loads(), loads + 1);
}

TEST(AdFlow, AFailedLoadIsNotReadyThenRetriedThenReady)
{
    AdScript failOnce;
    failOnce.FailNextLoads = 1;
    AdGame ads(failOnce);
    RewardCaller caller;
    EXPECT_FALSE(caller.Offer()) << "the first load failed";
    // Eleven seconds take the game past the ten-second retry; the offers after it only have to
    // wait for that load's answer.
    ads.game.Step(11 * 60);
    EXPECT_TRUE(ads.Settle([&] { return caller.Offer(); }, 30));
}

TEST(AdFlow, ASecondShowWhileOneIsPendingIsRefusedAndTheFirstKeepsItsOwn)
{
    AdScript slow;
    // Keeps the first video on screen for 300 ms, long enough for the second request to meet it.
    slow.WatchTime = 300ms;
    AdGame ads(slow);
    RewardCaller first, second;
    ASSERT_TRUE(first.Offer());
    const std::size_t shows = ads.game.Android().Log().Count("showAd");
    // Refusal has two parts: the returned id is 0 at once, and the callback still hears a false,
    // checked further down.
    EXPECT_EQ(AdManager::Instance().ShowRewardVideo(AdManager::RewardVideoPlacementId(), AdSceneNames::CoinScene,
                                                    [&](bool r) { second.heard.push_back(r); }),
              0u);
    EXPECT_EQ(ads.game.Android().Log().Count("showAd"), shows) << "nothing asked of the Android side";
    ads.Settle([&] { return !first.heard.empty(); });
    // A few frames beyond the first answer, so that a stray extra one would show up in either
    // list.
    ads.Frames(3);
    EXPECT_EQ(first.heard, std::vector<bool>{true});
    EXPECT_EQ(second.heard, std::vector<bool>{false});
}

TEST(AdFlow, ADroppedRequestHearsNothing)
{
    AdGame ads;
    RewardCaller caller;
    ASSERT_TRUE(caller.Offer());
    // Dropping removes only the listener. The show goes on and must still clear the full-screen
    // state, or later shows would be refused.
    AdManager::Instance().DropResult(caller.id);
    ads.Frames(5);
    EXPECT_TRUE(caller.heard.empty());
    EXPECT_FALSE(AdManager::Instance().IsFullScreenAdShowing()) << "the request itself ran to its end";
}

TEST(AdFlow, ReadyOnlyAfterTheAndroidSideAnswersItsStartThenLoadsInFormatOrder)
{
    {
        // The inner scope ends this game before AdGame starts another, as both work with the same
        // ad manager instance.
        test::TestGame silent;
        // Has to come before the game is stepped to its menu, because the ad start is asked for on
        // the way there.
        silent.Android().SetInitAnswers(false);
        ASSERT_TRUE(test::StepUntilProcedure<game::ProcedureMenu>(silent));
        silent.Step(30);
        EXPECT_FALSE(AdManager::IsSdkReady()) << "never without the Android side's answer";
        EXPECT_EQ(silent.Android().Log().Count("loadAd"), 0u);
    }

    AdGame ads;
    std::vector<std::string> loaded;
    for (const auto& call : ads.game.Android().Log().Calls("loadAd")) loaded.push_back(call.Args.at(0));
    // Guards the begin() + 3 below, which would run past the end of a shorter list.
    ASSERT_GE(loaded.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(loaded.begin(), loaded.begin() + 3),
              (std::vector<std::string>{std::string(AdType::RewardVideo), std::string(AdType::Interstitial),
                                        std::string(AdType::Banner)}));
    // A banner placement is ready once listed; an unloaded video is not, and loads at every ask.
    EXPECT_TRUE(AdManager::Instance().IsAdReady(AdManager::BannerPlacementId(), "banner"));
    AdScript never;
    never.FailAllLoads = true;
    // Set after the start-up load, so one video is still there to be shown and each load after it
    // fails.
    ads.game.Android().SetAdScript(AdType::RewardVideo, never);
    RewardCaller caller;
    ASSERT_TRUE(caller.Offer());  // the one loaded at start
    ads.Frames(5);
    // Counted once the shown video has run its course, so a load made on its close is already
    // included. The two refused offers then add one load each.
    const std::size_t loads = ads.Loads();
    EXPECT_FALSE(caller.Offer());
    EXPECT_FALSE(caller.Offer());
    EXPECT_EQ(ads.Loads(), loads + 2);
}

}  // namespace
