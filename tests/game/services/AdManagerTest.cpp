/*
 * Checks the ad manager in two situations where no ad can be shown: ads switched off, and a
 * placement it does not know. The answers differ in timing as well as in value. With ads off the
 * callback hears true inside the call, while an unknown placement is answered false in a later
 * frame. Results records both the answers and the thread they came on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "game/procedures/ProcedureMenu.h"
#include "game/services/AdManager.h"
#include "game/services/AdSceneNames.h"
#include "game/services/AnalyticsEvents.h"
#include "platform/framework/base/BaseComponent.h"
#include "tests/game/frame/ProcedureTestSupport.h"

namespace {

using game::AdManager;
namespace AdSceneNames = game::AdSceneNames;

// What a form's result action heard, and whether it heard it on the test's own thread.
struct Results {
    std::vector<bool> heard;
    bool onMainThread = true;
    std::thread::id main = std::this_thread::get_id();
    // The returned action keeps a pointer to this object, so it must outlive any answer still on
    // its way. One Results can hand out several actions, whose answers are listed in the order
    // they arrive.
    AdManager::ResultAction Action()
    {
        return [this](bool result) {
            heard.push_back(result);
            // Once false it stays false, so a single answer on another thread is enough to be
            // noticed.
            onMainThread = onMainThread && std::this_thread::get_id() == main;
        };
    }
};

TEST(AdManager, WithAdsOffEveryPlacementIsReadyAndAShowAnswersTrueBeforeItReturns)
{
    test::TestGame game;
    // Switched off before the game is stepped, so that the start-up itself already skips the ads;
    // the zero count of initAds below depends on it.
    game.App().Framework().Get<fw::BaseComponent>()->SetWithOutAds(true);
    ASSERT_TRUE(test::StepUntilProcedure<game::ProcedureMenu>(game));
    AdManager& ads = AdManager::Instance();
    EXPECT_TRUE(ads.IsAdReady("no such placement", AdSceneNames::CoinScene));
    Results results;
    // The id is 0 although the answer is true: nothing is left pending, so there is no request to
    // name. A caller cannot read 0 as a refusal here.
    EXPECT_EQ(ads.ShowRewardVideo(AdManager::RewardVideoPlacementId(), AdSceneNames::CoinScene, results.Action()), 0u);
    EXPECT_EQ(results.heard, std::vector<bool>{true});
    ads.ShowInterstitial(AdManager::InterstitialPlacementId(), AdSceneNames::InterstitialScene, results.Action());
    EXPECT_EQ(results.heard, (std::vector<bool>{true, true}));
    EXPECT_FALSE(ads.IsFullScreenAdShowing());
    // Nothing else happens: no banner, native ad or load, nothing asked of the Android side, no
    // analytics event of the ad manager.
    std::vector<std::string> events;
    // The sender writes to a local list through a reference, so it is taken out again before that
    // list goes out of scope.
    game::AnalyticsEvents::Instance().SetEventSender(
        [&events](const std::string& name, const std::vector<std::string>&, const std::vector<std::string>&) {
            events.push_back(name);
        });
    ads.ShowRewardVideo(AdManager::RewardVideoPlacementId(), AdSceneNames::CoinScene, results.Action());
    ads.ShowBanner(AdManager::BannerPlacementId(), "banner");
    ads.ShowNativeAd(AdManager::NativePlacementId(), AdSceneNames::CoinScene);
    ads.HideNativeAd();
    ads.LoadRewardVideo(AdManager::RewardVideoPlacementId());
    ads.LoadInterstitial(AdManager::InterstitialPlacementId());
    ads.LoadBanner(AdManager::BannerPlacementId());
    ads.LoadNativeAd(AdManager::NativePlacementId());
    // Work handed to another thread or to a later frame gets its chance to appear before the
    // counts of zero are taken.
    game.Android().WaitIdle();
    game.Step(3);
    game::AnalyticsEvents::Instance().SetEventSender({});
    // Only these two names are looked for, since other parts of the running game may send events
    // of their own.
    for (const char* event : {game::AnalyticsEvents::Name::VedioClick, game::AnalyticsEvents::Name::DisplayBanner})
        EXPECT_EQ(std::count(events.begin(), events.end(), event), 0) << event;
    for (const char* call : {"initAds", "loadAd", "showAd", "isAdLoaded", "removeBanner"})
        EXPECT_EQ(game.Android().Log().Count(call), 0u) << call;
    ads.SetAdsOff(false);  // the manager outlives this run
}

TEST(AdManager, AnUnknownPlacementIsNotReadyAndItsShowIsRefusedInALaterFrame)
{
    test::TestGame game;
    ASSERT_TRUE(test::StepUntilProcedure<game::ProcedureMenu>(game));
    AdManager& ads = AdManager::Instance();
    EXPECT_FALSE(ads.IsAdReady("no such placement", AdSceneNames::CoinScene));
    Results results;
    ads.ShowRewardVideo("no such placement", AdSceneNames::CoinScene, results.Action());
    EXPECT_TRUE(results.heard.empty()) << "never inside the call";
    game.Step(2);
    EXPECT_EQ(results.heard, std::vector<bool>{false});
    // The flag starts out true, so it says something only together with the check above that an
    // answer was heard.
    EXPECT_TRUE(results.onMainThread);
}

}  // namespace
