/*
 * Plays reports of a simulated ad network into the game's adapters and compares the callbacks they
 * make, written down as lines of text. Play sends one report from the SDK's own thread, lets
 * frames carry it to the main thread, and returns the lines Heard collected. The mediation units
 * are shared instances that load again through the SDK itself, whereas the listeners are attached
 * objects that reload through the ad manager. The last test covers the mediation start, from its
 * settings to the first loads.
 */
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "game/core/GameManager.h"
#include "game/services/AdInitArgs.h"
#include "game/services/AdManager.h"
#include "game/services/BannerAdListener.h"
#include "game/services/InterstitialAdListener.h"
#include "game/services/MediationInterstitialAds.h"
#include "game/services/MediationRewardedAds.h"
#include "game/services/NativeAdListener.h"
#include "game/services/NativeAdSdk.h"
#include "game/services/RewardedVideoAdListener.h"
#include "platform/android/AdNetworkSdk.h"
#include "platform/android/AdType.h"
#include "platform/android/SimulatedAdNetwork.h"
#include "platform/framework/data/SettingComponent.h"
#include "platform/framework/sound/NullAudioOutput.h"
#include "platform/framework/sound/SoundComponent.h"
#include "tests/game/services/AdRoads.h"

namespace {

using android::AdNetworkEvent;
using android::AdNetworkReport;
using android::AdType;
using android::SimulatedAdNetwork;

// The start record of a test: every callback writes a line, and notes when it ran off the main
// thread.
struct Heard {
    game::AdInitArgs args;
    std::vector<std::string> lines;
    bool offMain = false;
    std::thread::id main = std::this_thread::get_id();

    Heard()
    {
        // All four formats get the same callbacks, and most lines name only the unit. Tests
        // therefore use a different unit name for each format, or a callback sent to the wrong one
        // would look right.
        for (game::AdCallbacks* c :
             {&args.BannerCallbacks, &args.InterstitialCallbacks, &args.RewardVideoCallbacks, &args.NativeCallbacks}) {
            // The callbacks hold this object's address, so it must not be moved or copied once
            // they are set.
            c->OnLoaded = [this](const std::string& unit) { Note("loaded " + unit); };
            c->OnFailed = [this](const std::string& unit, const std::string& why) {
                Note("failed " + unit + ": " + why);
            };
            c->OnClosed = [this](const std::string& unit) { Note("closed " + unit); };
            c->OnRewardClosed = [this](const std::string& unit, bool r) {
                Note("reward closed " + unit + (r ? " true" : " false"));
            };
            c->OnRevenuePaid = [this](const std::string& unit, const std::string& network, float value) {
                // The cast drops the fraction, so 0.75 is written as 0. A line ending in 0 does
                // not prove that the value was exactly zero.
                Note("revenue " + unit + " " + network + " " + std::to_string(static_cast<int>(value)));
            };
            c->OnDisplayed = [this](const std::string& unit) { Note("displayed " + unit); };
        }
    }
    void Note(std::string line)
    {
        // Stays true after the first callback on another thread, so one check at the end of a test
        // covers all of its reports.
        offMain = offMain || std::this_thread::get_id() != main;
        lines.push_back(std::move(line));
    }
    // Hands over the lines and leaves the list empty, so each comparison starts from nothing.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

// A game in its menu, an SDK playing reports from its own thread, and the start record above.
struct Adapters {
    test::AdGame ads;
    SimulatedAdNetwork sdk;
    Heard heard;

    // The two mediation units outlive the test, but were started with the SDK and callbacks held
    // here. A destructor's body runs before its members are destroyed, so the units are reset
    // while both still exist.
    ~Adapters()
    {
        game::MediationInterstitialAds::Instance().Reset();
        game::MediationRewardedAds::Instance().Reset();
    }
    // The SDK reports from its thread; what the game asks of it in turn (a load) is answered too.
    std::vector<std::string> Play(AdNetworkEvent event, const std::string& format, const std::string& unit,
                                  bool rewarded = false, std::string detail = "why")
    {
        sdk.Report(AdNetworkReport{event, format, unit, std::move(detail), rewarded});
        Settle();
        return heard.Take();
    }
    void Settle()
    {
        // One round delivers the report, but a reload it causes is only then asked of the SDK and
        // needs another round for its answer. That is how a single Dismissed report can give both
        // a closed and a loaded line.
        for (int i = 0; i < 3; ++i) {
            sdk.WaitIdle();
            ads.Frames(1);
        }
    }
    // Counts loads asked of this SDK for one unit. Loads made through the ad manager go to the
    // Android side and are counted by ads.Loads() instead.
    std::size_t Loads(const std::string& unit)
    {
        std::size_t n = 0;
        for (const auto& call : sdk.Log().Calls("load")) n += call.Args.at(1) == unit;
        return n;
    }
    static bool AudioHeld()
    {
        auto* output = dynamic_cast<fw::NullAudioOutput*>(&game::GameManager::Sound()->Output());
        // With any other audio output this reads as not held, so the checks for false carry weight
        // only beside those for true.
        return output != nullptr && output->IsAllPaused();
    }
    // Adding a half before the cast rounds to the nearest frame: 25 s gives 1500.5, cut to 1500.
    // Without it, a product just below a whole number would lose a frame.
    void Seconds(float seconds) { ads.game.Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
};

using Lines = std::vector<std::string>;

// Takes both units through load, display, close and failure in order. The load counts build on
// each other, so a report added in the middle can change the numbers expected later.
TEST(AdNetworkAdapters, TheMediationUnitsTurnReportsIntoCallbacksOnTheMainThread)
{
    Adapters t;
    const std::string iv(AdType::Interstitial), rv(AdType::RewardVideo);
    auto& interstitial = game::MediationInterstitialAds::Instance();
    auto& rewarded = game::MediationRewardedAds::Instance();
    interstitial.Init(t.sdk, t.heard.args);
    rewarded.Init(t.sdk, t.heard.args);
    // Repeated on purpose: if a second start were acted on, the rewarded unit would have two loads
    // below instead of one.
    rewarded.Init(t.sdk, t.heard.args);
    const std::string ivUnit = interstitial.UnitId(), rvUnit = rewarded.UnitId();
    EXPECT_EQ(t.Loads(ivUnit), 1u) << "loaded at its start";
    EXPECT_EQ(t.Loads(rvUnit), 1u) << "a second start does nothing";
    t.Settle();
    // Emptying the list here also keeps the start-up answers out of the first Play. The
    // interstitial comes first because it was started first.
    EXPECT_EQ(t.heard.Take(), (Lines{"loaded " + ivUnit, "loaded " + rvUnit})) << "the SDK answered the loads";

    EXPECT_EQ(t.Play(AdNetworkEvent::Loaded, iv, ivUnit), Lines{"loaded " + ivUnit});
    EXPECT_EQ(t.Play(AdNetworkEvent::Displayed, iv, ivUnit), Lines{"displayed " + ivUnit});
    EXPECT_TRUE(Adapters::AudioHeld());
    EXPECT_EQ(interstitial.DisplayCount(), 1);
    EXPECT_EQ(t.Play(AdNetworkEvent::Clicked, iv, ivUnit), Lines{});
    // The closed line is the report itself; the loaded line is the SDK's answer to the reload that
    // the close asked for.
    EXPECT_EQ(t.Play(AdNetworkEvent::Dismissed, iv, ivUnit), (Lines{"closed " + ivUnit, "loaded " + ivUnit}));
    EXPECT_FALSE(Adapters::AudioHeld());
    EXPECT_EQ(t.Loads(ivUnit), 2u) << "the next one loads after the close";
    // A failed display loads the next at once and is a failure for the show that asked for it.
    t.Play(AdNetworkEvent::Displayed, iv, ivUnit);
    EXPECT_EQ(t.Play(AdNetworkEvent::DisplayFailed, iv, ivUnit, false, "no fill"),
              (Lines{"failed " + ivUnit + ": no fill", "loaded " + ivUnit}));
    // The Displayed report just before put the audio on hold, so this shows that a failed display
    // releases it just as a close does.
    EXPECT_FALSE(Adapters::AudioHeld());
    EXPECT_EQ(t.Loads(ivUnit), 3u);

    // The rewarded unit: the reward event marks the video; its dismissal reports the flag once.
    EXPECT_EQ(t.Play(AdNetworkEvent::Displayed, rv, rvUnit), Lines{"displayed " + rvUnit});
    EXPECT_TRUE(Adapters::AudioHeld());
    // The reward event is passed on as revenue, with the format in the place of the network name
    // and a value of 0.
    EXPECT_EQ(t.Play(AdNetworkEvent::ReceivedReward, rv, rvUnit), Lines{"revenue " + rvUnit + " " + rv + " 0"});
    EXPECT_EQ(t.Play(AdNetworkEvent::Dismissed, rv, rvUnit),
              (Lines{"reward closed " + rvUnit + " true", "loaded " + rvUnit}));
    EXPECT_FALSE(Adapters::AudioHeld());
    // The mark must be cleared with the close, or the next video would pay without having earned
    // it.
    EXPECT_FALSE(rewarded.IsRewarded());
    // Dismissed before its reward event: no reward.
    t.Play(AdNetworkEvent::Displayed, rv, rvUnit);
    // The report claims a reward, yet false is expected: this unit goes by an earlier
    // ReceivedReward event and ignores the flag on the dismissal. The second network's video
    // listener does the opposite.
    EXPECT_EQ(t.Play(AdNetworkEvent::Dismissed, rv, rvUnit, /*rewarded=*/true),
              (Lines{"reward closed " + rvUnit + " false", "loaded " + rvUnit}));
    EXPECT_EQ(t.Play(AdNetworkEvent::RevenuePaid, rv, rvUnit), Lines{});
    // One load at the start and one after each of the two dismissals.
    EXPECT_EQ(t.Loads(rvUnit), 3u);
    EXPECT_EQ(rewarded.DisplayCount(), 2);
    EXPECT_FALSE(t.heard.offMain);
}

// The second failure comes 20 s into the first delay and has to start the 30 s afresh. A first
// retry left running would fire 10 s into the following 25 s wait and break the count taken there.
TEST(AdNetworkAdapters, AMediationRetryAt30SecondsIsReplacedByALaterFailureAndCancelledByALoad)
{
    Adapters t;
    const std::string rv(AdType::RewardVideo);
    auto& rewarded = game::MediationRewardedAds::Instance();
    rewarded.Init(t.sdk, t.heard.args);
    const std::string unit = rewarded.UnitId();
    // The start-up load is answered before the failures begin. Its loaded report, arriving later,
    // would cancel the retry under test.
    t.sdk.WaitIdle();
    t.ads.Frames(2);
    const std::size_t loads = t.Loads(unit);

    t.Play(AdNetworkEvent::LoadFailed, rv, unit);
    EXPECT_TRUE(rewarded.HasRetry());
    t.Seconds(20.0f);
    t.Play(AdNetworkEvent::LoadFailed, rv, unit);
    t.Seconds(25.0f);
    EXPECT_EQ(t.Loads(unit), loads) << "45 s after the first failure, 25 s after the second";
    // 25 s and 6 s make 31 s since the second failure, just past the 30 s delay.
    t.Seconds(6.0f);
    EXPECT_EQ(t.Loads(unit), loads + 1) << "one retry, 30 s after the second failure";
    EXPECT_FALSE(rewarded.HasRetry());

    t.Play(AdNetworkEvent::LoadFailed, rv, unit);
    t.Play(AdNetworkEvent::Loaded, rv, unit);
    EXPECT_FALSE(rewarded.HasRetry());
    // Forty seconds would cover the whole delay, so a retry that was merely hidden from HasRetry
    // would still show up as a load.
    t.Seconds(40.0f);
    EXPECT_EQ(t.Loads(unit), loads + 1) << "the load cancelled the retry";
}

TEST(AdNetworkAdapters, TheSecondNetworksListenersEachFollowTheirTable)
{
    Adapters t;
    const std::string iv(AdType::Interstitial), rv(AdType::RewardVideo), banner(AdType::Banner);
    const std::string native(android::AdNetworkSdk::NATIVE);
    // Declared after the fixture, the listeners are destroyed before the SDK and the callbacks
    // they were attached to.
    game::InterstitialAdListener interstitial;
    game::RewardedVideoAdListener video;
    game::NativeAdListener nativeAds;
    game::BannerAdListener banners;
    for (game::AdNetworkAdapter* a :
         std::initializer_list<game::AdNetworkAdapter*>{&interstitial, &video, &nativeAds, &banners})
        a->Attach(t.sdk, t.heard.args);
    auto& manager = game::AdManager::Instance();
    // The starting point for reloads, which these listeners send to the Android side. For the same
    // reason their closes give no loaded line from this SDK.
    const std::size_t androidLoads = t.ads.Loads();

    // Interstitial: both load-failure reports, the show's audio hold, the close's reload.
    EXPECT_EQ(t.Play(AdNetworkEvent::Loaded, iv, "i"), Lines{"loaded i"});
    EXPECT_EQ(t.Play(AdNetworkEvent::LoadFailed, iv, "i", false, "e1"), Lines{"failed i: e1"});
    // NoFill is a separate event from LoadFailed but ends in the same callback, each with its own
    // detail.
    EXPECT_EQ(t.Play(AdNetworkEvent::NoFill, iv, "i", false, "e2"), Lines{"failed i: e2"});
    EXPECT_EQ(t.Play(AdNetworkEvent::Displayed, iv, "i"), Lines{"displayed i"});
    EXPECT_TRUE(Adapters::AudioHeld());
    EXPECT_EQ(t.Play(AdNetworkEvent::Dismissed, iv, "i"), Lines{"closed i"});
    EXPECT_FALSE(Adapters::AudioHeld());
    EXPECT_EQ(t.ads.Loads(), androidLoads + 1) << "loaded again through the ad manager";
    t.Play(AdNetworkEvent::Displayed, iv, "i");
    // The report's own detail is replaced by a fixed text here, while the video listener further
    // down passes its detail through.
    EXPECT_EQ(t.Play(AdNetworkEvent::DisplayFailed, iv, "i"),
              Lines{std::string("failed i: ") + game::InterstitialAdListener::SHOW_FAILED});
    EXPECT_FALSE(Adapters::AudioHeld());
    EXPECT_EQ(t.Play(AdNetworkEvent::Clicked, iv, "i"), Lines{});

    // Rewarded video: the close carries the report's flag; reward and revenue count as revenue.
    EXPECT_EQ(t.Play(AdNetworkEvent::Loaded, rv, "v"), Lines{"loaded v"});
    EXPECT_EQ(t.Play(AdNetworkEvent::Displayed, rv, "v"), Lines{"displayed v"});
    EXPECT_TRUE(Adapters::AudioHeld());
    EXPECT_EQ(t.Play(AdNetworkEvent::ReceivedReward, rv, "v"), Lines{"revenue v " + rv + " 0"});
    // Unlike the mediation unit, which stays silent on RevenuePaid, this listener reports revenue
    // for both events.
    EXPECT_EQ(t.Play(AdNetworkEvent::RevenuePaid, rv, "v"), Lines{"revenue v " + rv + " 0"});
    // The reward comes from the flag on this report, not from the ReceivedReward event played
    // before it.
    EXPECT_EQ(t.Play(AdNetworkEvent::Dismissed, rv, "v", true), Lines{"reward closed v true"});
    EXPECT_FALSE(Adapters::AudioHeld());
    // The total has room for one load for each of the two closes and none for the failed
    // interstitial display in between.
    EXPECT_EQ(t.ads.Loads(), androidLoads + 2);
    t.Play(AdNetworkEvent::Displayed, rv, "v");
    EXPECT_EQ(t.Play(AdNetworkEvent::DisplayFailed, rv, "v", false, "gone"), Lines{"failed v: gone"});
    EXPECT_FALSE(Adapters::AudioHeld());
    EXPECT_EQ(t.Play(AdNetworkEvent::LoadFailed, rv, "v", false, "none"), Lines{"failed v: none"});

    // Native: an impression is a failure, so the controller loads the next after its delay.
    EXPECT_EQ(t.Play(AdNetworkEvent::Loaded, native, "n"), Lines{"loaded n"});
    EXPECT_EQ(t.Play(AdNetworkEvent::LoadFailed, native, "n", false, "x"), Lines{"failed n: x"});
    EXPECT_EQ(t.Play(AdNetworkEvent::Dismissed, native, "n"), Lines{"closed n"});
    EXPECT_EQ(t.Play(AdNetworkEvent::Impression, native, "n"),
              Lines{std::string("failed n: ") + game::NativeAdListener::IMPRESSION});
    // A native ad's display gives no callback, in contrast to the interstitial and the video.
    EXPECT_EQ(t.Play(AdNetworkEvent::Displayed, native, "n"), Lines{});

    // Banner: the loaded mark, both close reports with the network's clean-up, and its reload.
    EXPECT_EQ(t.Play(AdNetworkEvent::Loaded, banner, "b"), Lines{"loaded b"});
    EXPECT_TRUE(banners.IsLoaded());
    EXPECT_EQ(t.Play(AdNetworkEvent::Dismissed, banner, "b"), Lines{"closed b"});
    EXPECT_FALSE(banners.IsLoaded());
    t.Play(AdNetworkEvent::Loaded, banner, "b");
    EXPECT_EQ(t.Play(AdNetworkEvent::Collapsed, banner, "b"), Lines{"closed b"});
    EXPECT_FALSE(banners.IsLoaded());
    // One clean-up for the dismissal and one for the collapse; both reports also clear the loaded
    // mark.
    EXPECT_EQ(t.sdk.Log().Count("destroyBanner"), 2u);
    // Loaded once more so that the failure has a mark to clear; otherwise the check for false
    // would pass without it.
    t.Play(AdNetworkEvent::Loaded, banner, "b");
    EXPECT_EQ(t.Play(AdNetworkEvent::LoadFailed, banner, "b", false, "y"), Lines{"failed b: y"});
    EXPECT_FALSE(banners.IsLoaded());
    // A refresh makes no callback. Its effect is a request back to the SDK, which names the game's
    // banner placement and not the unit from the report.
    EXPECT_EQ(t.Play(AdNetworkEvent::Refreshed, banner, "b"), Lines{});
    // Fatal, since the next line reads the arguments of that call.
    ASSERT_TRUE(t.sdk.Log().Last("refreshBanner"));
    EXPECT_EQ(t.sdk.Log().Last("refreshBanner")->Args, std::vector<std::string>{game::AdManager::BannerPlacementId()});
    EXPECT_EQ(t.Play(AdNetworkEvent::Clicked, banner, "b"), Lines{});

    EXPECT_FALSE(t.heard.offMain);
    // Detached, nothing more is heard.
    interstitial.Detach();
    // The same report gave a loaded line at the top of this test, so the empty result is due to
    // the detaching.
    EXPECT_EQ(t.Play(AdNetworkEvent::Loaded, iv, "i"), Lines{});
    (void)manager;
}

TEST(AdNetworkAdapters, TheMediationStartHandsOverItsSettingsThenStartsBothUnitsOnItsReport)
{
    Adapters t;
    // With its automatic answer off, the SDK stays between the request to start and the finished
    // start. The settings can be checked there, and the test plays the Initialized report itself.
    t.sdk.SetInitAnswers(false);
    auto& backend = dynamic_cast<game::NativeAdSdk&>(*game::AdManager::Instance().Sdk());
    backend.InitMax(t.sdk);
    t.sdk.WaitIdle();
    t.ads.Frames(2);
    EXPECT_EQ(t.sdk.Log().Count("setting"), 2u);
    // The second argument is the value handed over, so both settings must arrive switched off.
    for (const auto& call : t.sdk.Log().Calls("setting")) EXPECT_EQ(call.Args.at(1), "false");
    ASSERT_TRUE(t.sdk.Log().Last("sdkKey"));
    const std::string key = t.sdk.Log().Last("sdkKey")->Args.at(0);
    EXPECT_EQ(key, "longshot-mediation-sdk-key") << "the configured key";
    EXPECT_FALSE(t.ads.game.Log().Contains(fw::LogLevel::Info, key) ||
                 t.ads.game.Log().Contains(fw::LogLevel::Debug, key) ||
                 t.ads.game.Log().Contains(fw::LogLevel::Warning, key))
        << "never logged";
    // The user id is this install's own, kept in the settings store.
    const std::string user = t.sdk.Log().Last("userId")->Args.at(0);
    EXPECT_EQ(user.size(), 32u);
    EXPECT_EQ(game::GameManager::Setting()->GetString(game::NativeAdSdk::MEDIATION_USER_ID_SETTING), user);
    // The id sent to the SDK, the stored one and the one returned now must agree, which shows that
    // a later call gives the kept id and does not make a new one.
    EXPECT_EQ(game::NativeAdSdk::InstallUserId(), user);
    // Both units travel in one comma-separated argument, so the order is part of the text
    // compared.
    EXPECT_EQ(t.sdk.Log().Last("initialize")->Args.at(0), "longshot-mediation-rewarded,longshot-mediation-interstitial")
        << "the rewarded unit first";
    // InitMax has returned and frames have passed by now, so only the SDK's own report can be what
    // starts the units.
    EXPECT_FALSE(game::MediationRewardedAds::Instance().IsInitialised()) << "not before the SDK has started";

    // The start concerns the SDK as a whole, so the report carries neither a format nor a unit.
    t.Play(AdNetworkEvent::Initialized, "", "");
    EXPECT_TRUE(game::MediationRewardedAds::Instance().IsInitialised());
    EXPECT_TRUE(game::MediationInterstitialAds::Instance().IsInitialised());
    // Exactly one load for each unit: the report started both, and neither was started twice.
    EXPECT_EQ(t.Loads("longshot-mediation-rewarded"), 1u);
    EXPECT_EQ(t.Loads("longshot-mediation-interstitial"), 1u);
    // Its placements are listed again, as at the Android side's ready report.
    EXPECT_EQ(backend.VideoAdsIdList().size(), 2u);
}

}  // namespace
