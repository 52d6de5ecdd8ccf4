/*
 * Runs the game headless against a simulated Android side and checks full-screen ads and banners
 * drawn as UI nodes. A test asks AdManager for an ad, steps frames until the card appears under
 * the UI root, then lets its time run out or taps its button, and compares what the caller heard.
 * PlaceholderGame hooks the view in once the base has reached the menu with a ready SDK. AdManager
 * is a singleton, so each case builds its own game and waits for readiness through Settle.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "game/services/AdManager.h"
#include "game/services/AdPlaceholderView.h"
#include "game/services/AdSceneNames.h"
#include "game/services/NativeAdSdk.h"
#include "platform/android/AdType.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Node.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRoot.h"
#include "tests/game/services/AdRoads.h"

namespace {

using android::AdScript;
using android::AdType;
using game::AdManager;
using game::AdPlaceholderView;
using test::AdGame;
using test::RewardCaller;
using namespace std::chrono_literals;

// The game with its ads shown as the placeholder, as on this machine's desktop.
struct PlaceholderGame : AdGame {
    // The base constructor has already stepped to the menu and waited for the SDK, so an ad shown
    // during that time does not go through the placeholder.
    explicit PlaceholderGame(const AdScript& video = {}, std::chrono::milliseconds latency = 0ms)
        : AdGame(video, latency)
    {
        AdPlaceholderView::Install(game.Android());
    }
    // This body runs before the base's game member is destroyed, so game.Android() can still be
    // used here.
    ~PlaceholderGame() { AdPlaceholderView::Uninstall(game.Android()); }

    // Looks the card up again on each call, so null means that no card is up in this frame and no
    // pointer is kept across frames.
    ui::Node* Card() { return game.App().UIRoot().Find(AdPlaceholderView::FULL_SCREEN_NODE); }
    std::string Line(std::string_view name)
    {
        ui::Node* card = Card();
        ui::Node* node = card != nullptr ? card->FindChild(name) : nullptr;
        const ui::Text* text = node != nullptr ? node->GetComponent<ui::Text>() : nullptr;
        return text != nullptr ? text->GetText() : std::string("<none>");
    }
    bool TapClose()
    {
        return game.App().UIRoot().Events().Tap(std::string(AdPlaceholderView::FULL_SCREEN_NODE) + "/" +
                                                std::string(AdPlaceholderView::CLOSE_BUTTON));
    }
    // Whole frames of real time (the headless frame is 1/60 s).
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
};

TEST(AdPlaceholder, EachRoadPaysExactlyOnceOrNotAtAll)
{
    AdScript showFails;
    showFails.ShowFails = true;
    AdScript duplicate;
    duplicate.DuplicateClose = true;
    // Copied from showFails, so this close comes on top of a show that has already failed.
    AdScript late = showFails;
    late.LateClose = true;
    late.WatchTime = 50ms;
    AdScript unrewarded;
    unrewarded.Rewarded = false;
    struct Case {
        const char* name;
        AdScript script;
        std::chrono::milliseconds latency;
        float closeAfter;  // seconds until the close button is tapped; never when negative
        // The whole list of answers is compared, so a second answer fails the case even when it
        // repeats the first.
        std::vector<bool> heard;
        bool shown;
    };
    const std::vector<Case> cases = {
        {"watched to its end", {}, 0ms, -1.0f, {true}, true},
        {"watched, 2 s of latency", {}, 2000ms, -1.0f, {true}, true},
        {"closed early by its button", {}, 0ms, 2.0f, {false}, true},
        {"watched, but the network gives no reward", unrewarded, 0ms, -1.0f, {false}, true},
        {"show failure", showFails, 0ms, -1.0f, {false}, false},
        {"duplicate close", duplicate, 0ms, -1.0f, {true}, true},
        {"late close after the failure's answer", late, 0ms, -1.0f, {false}, false},
    };
    for (const Case& c : cases) {
        PlaceholderGame ads(c.script, c.latency);
        RewardCaller caller;
        // Offer returns false until a video is ready. Settle stops at the first true, so the
        // retries end in a single show.
        ASSERT_TRUE(ads.Settle([&] { return caller.Offer(); }, 600)) << c.name;
        // With latency the card gets 300 frames, or 5 s, instead of 20. When the show fails, the
        // wait runs out and returns false, which is what the case expects.
        const bool up = ads.Settle([&] { return ads.Card() != nullptr; }, c.latency > 0ms ? 300 : 20);
        EXPECT_EQ(up, c.shown) << c.name;
        if (up && c.closeAfter >= 0.0f) {
            ads.Seconds(c.closeAfter);
            EXPECT_TRUE(caller.heard.empty()) << c.name << ": nothing before the close";
            EXPECT_TRUE(ads.TapClose()) << c.name;
        } else if (up) {
            // Stops half a second before the end, to prove that neither the card's removal nor the
            // answer comes early.
            ads.Seconds(AdPlaceholderView::REWARDED_SECONDS - 0.5f);
            EXPECT_NE(ads.Card(), nullptr) << c.name << ": still up before its time";
            EXPECT_TRUE(caller.heard.empty()) << c.name;
        }
        // The result is dropped on purpose: if this wait runs out, the checks below report which
        // part is wrong, with the case's name.
        ads.Settle([&] { return !caller.heard.empty() && ads.Card() == nullptr; }, 300);
        // Leaves time for a duplicate or late close to arrive after the first answer. With 2 s of
        // latency that takes 200 frames, about 3.3 s; without the wait a second answer could go
        // unseen.
        ads.Frames(c.latency > 0ms ? 200 : 20);
        EXPECT_EQ(ads.Card(), nullptr) << c.name;
        EXPECT_EQ(caller.heard, c.heard) << c.name;
        EXPECT_EQ(caller.paid, c.heard == std::vector<bool>{true} ? 1 : 0) << c.name;
        EXPECT_TRUE(caller.onMain) << c.name;
        EXPECT_FALSE(AdManager::Instance().IsFullScreenAdShowing()) << c.name;
    }
}

TEST(AdPlaceholder, TheCardShowsWhatPlaysAndTakesEveryPointerWhileItCountsDown)
{
    PlaceholderGame ads;
    RewardCaller caller;
    ASSERT_TRUE(caller.Offer());
    ASSERT_TRUE(ads.Settle([&] { return ads.Card() != nullptr; }, 20));
    EXPECT_EQ(ads.Line("Title"), "Ad placeholder");
    EXPECT_EQ(ads.Line("Format"), "Rewarded video");
    EXPECT_EQ(ads.Line("Placement"), AdManager::RewardVideoPlacementId());
    EXPECT_EQ(ads.Line("SecondsLeft"), "5 s");
    ads.Seconds(2.5f);
    // At most 2.5 s of the five are left here and the label reads 3, so it does not round down.
    EXPECT_EQ(ads.Line("SecondsLeft"), "3 s");
    // The Android side heard it go up.
    ads.Frames(2);
    EXPECT_TRUE(dynamic_cast<game::NativeAdSdk*>(AdManager::Instance().Sdk()) != nullptr);
    EXPECT_TRUE(AdManager::Instance().IsFullScreenAdShowing());

    // Over everything: wherever a finger lands, it lands on the card.
    ui::UIRoot& root = ads.game.App().UIRoot();
    const glm::vec2 screen = root.ScreenSize();
    // The centre, two opposite corners 10 pixels in, and a point low in the middle, towards the
    // edge where a banner sits.
    for (const glm::vec2 at : {screen * 0.5f, glm::vec2(10.0f, 10.0f), screen - glm::vec2(10.0f, 10.0f),
                               glm::vec2(screen.x * 0.5f, 40.0f)}) {
        const auto hit = root.Events().Raycast(at);
        ASSERT_TRUE(hit && hit->Node != nullptr) << at.x << "," << at.y;
        EXPECT_TRUE(hit->Node->IsChildOf(*ads.Card()) || hit->Node == ads.Card()) << hit->Node->Path();
    }
    // Together with the 2.5 s above this makes 5.5 s, past the five the card started with.
    ads.Seconds(3.0f);
    ads.Frames(5);
    EXPECT_EQ(caller.heard, std::vector<bool>{true});
}

// Unlike a rewarded video, closing early does not turn the answer to false: the callback hears
// true once in both rounds.
TEST(AdPlaceholder, AnInterstitialEndsAfterItsThreeSecondsOrByItsButtonAndAnswersTrueEitherWay)
{
    for (const bool byButton : {false, true}) {
        PlaceholderGame ads;
        const std::string placement = AdManager::InterstitialPlacementId();
        ASSERT_TRUE(ads.Settle([&] { return AdManager::Instance().IsAdReady(placement, "interstitial"); }));
        std::vector<bool> heard;
        AdManager::Instance().ShowInterstitial(placement, game::AdSceneNames::InterstitialScene,
                                               [&heard](bool closed) { heard.push_back(closed); });
        ASSERT_TRUE(ads.Settle([&] { return ads.Card() != nullptr; }, 20));
        EXPECT_EQ(ads.Line("Format"), "Interstitial");
        EXPECT_EQ(ads.Line("SecondsLeft"), "3 s");
        if (byButton) {
            ads.Seconds(1.0f);
            EXPECT_TRUE(ads.TapClose());
        } else {
            ads.Seconds(AdPlaceholderView::INTERSTITIAL_SECONDS - 0.5f);
            EXPECT_NE(ads.Card(), nullptr);
            // 2.5 s and 0.6 s make 3.1 s, just past the end, so the card is seen both before and
            // after its time.
            ads.Seconds(0.6f);
        }
        ads.Frames(10);
        EXPECT_EQ(ads.Card(), nullptr) << byButton;
        EXPECT_EQ(heard, std::vector<bool>{true}) << byButton;
    }
}

TEST(AdPlaceholder, TheBannerIsALabelledStripAtTheBottomWhileItIsShown)
{
    PlaceholderGame ads;
    AdManager& manager = AdManager::Instance();
    // The banner loaded at start was shown before the placeholder hung on; the next one shows on it.
    manager.LoadBanner(AdManager::BannerPlacementId());
    ui::UIRoot& root = ads.game.App().UIRoot();
    ASSERT_TRUE(ads.Settle([&] { return root.Find(AdPlaceholderView::BANNER_NODE) != nullptr; }, 60));
    const ui::Node& strip = *root.Find(AdPlaceholderView::BANNER_NODE);
    const ui::Rect rect = strip.Transform().ScreenBounds();
    // ScreenBounds is in screen pixels while the banner constants are in unscaled UI units, so the
    // sizes are divided by the scale before comparing.
    const float scale = root.ScaleFactor();
    EXPECT_NEAR(rect.y, 0.0f, 0.5f) << "at the bottom";
    EXPECT_NEAR(rect.width / scale, AdPlaceholderView::BANNER_WIDTH, 0.5f);
    EXPECT_NEAR(rect.height / scale, AdPlaceholderView::BANNER_HEIGHT, 0.5f);
    const ui::Text* label = strip.FindChild("Label")->GetComponent<ui::Text>();
    EXPECT_EQ(label->GetText(), "Ad placeholder - Banner - " + AdManager::BannerPlacementId());

    // The strip reference and its label must not be used after this call, as the node is expected
    // to leave the tree.
    manager.Sdk()->RemoveAdBanner();
    ASSERT_TRUE(ads.Settle([&] { return root.Find(AdPlaceholderView::BANNER_NODE) == nullptr; }, 20));
}

}  // namespace
