// The daily forms' video claims against the Android side as scripted: a video that is not ready
// or ends without its reward changes nothing; a reward delivered twice pays once; a plain claim
// made while the video plays pays once, and the video's later reward nothing.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "game/core/GameManager.h"
#include "game/events/FlyCoinEventArgs.h"
#include "game/events/ShowTipEventArgs.h"
#include "game/frame/ui/LocalizationExtension.h"
#include "game/frame/ui/UIExtension.h"
#include "game/models/DataUIAddCoin.h"
#include "game/models/DataUIAirdrop.h"
#include "game/models/DataUIOnlineBox.h"
#include "game/models/DataUITask.h"
#include "game/models/TaskType.h"
#include "game/services/AdManager.h"
#include "game/services/AdSceneNames.h"
#include "game/ui/menu/TaskItem.h"
#include "game/ui/menu/UIAirDropForm.h"
#include "game/ui/menu/UIGetBoxRewardForm.h"
#include "game/ui/menu/UIGetCoinForm.h"
#include "game/ui/menu/UIOnlineBoxForm.h"
#include "game/ui/menu/UITaskForm.h"
#include "platform/android/AdScript.h"
#include "platform/android/AdType.h"
#include "platform/framework/events/EventComponent.h"
#include "tests/game/models/DailyFixture.h"
#include "tests/game/ui/battle/InLevelFormSupport.h"

namespace {

using android::AdScript;
using game::UIFormId;

// A game in its menu whose rewarded video plays as scripted; it records every payout and tip.
class VideoGame {
public:
    explicit VideoGame(const AdScript& video, int level = 4)
    {
        daily.Store().SetCurLevel(level);
        // The script holds from the start on, for the loads the start makes too.
        daily.game.Android().SetAdScript(android::AdType::RewardVideo, video);
        daily.Restart();  // the level counts from the menu's full entry on
        // Past the menu's pop-ups, which are put away.
        daily.game.Step(90);
        for (UIFormId id : {UIFormId::UISignInForm, UIFormId::UIOnlineBoxForm})
            if (game::UIExtension::HasUIForm(game::GameManager::UI(), id, {}))
                game::UIExtension::CloseUIForm(game::GameManager::UI(), id);
        m_AdsOff = game::AdManager::Instance().IsAdsOff();
        game::AdManager::Instance().SetAdsOff(false);
        daily.game.Android().SetAdScript(android::AdType::RewardVideo, video);
        fw::EventComponent* events = game::GameManager::Event();
        m_Subscriptions.push_back(events->Subscribe<game::FlyCoinEventArgs>(
            [this](const void*, const game::FlyCoinEventArgs& e) { paid.emplace_back(e.TargetKey(), e.Amount()); }));
        const std::string noAds =
            game::LocalizationExtension::GetString(*game::GameManager::Localization(), game::TextId::NoAds);
        m_Subscriptions.push_back(events->Subscribe<game::ShowTipEventArgs>(
            [this, noAds](const void*, const game::ShowTipEventArgs& e) { tips += e.Text() == noAds ? 1 : 0; }));
        Settle([] { return game::AdManager::IsSdkReady(); });
        // The first ask starts the load; the video is ready once it answers, unless loads fail.
        Settle([] {
            return game::AdManager::Instance().IsAdReady(game::AdManager::RewardVideoPlacementId(),
                                                         game::AdSceneNames::CoinScene);
        });
    }
    ~VideoGame()
    {
        for (auto id : m_Subscriptions) game::GameManager::Event()->Unsubscribe(id);
        game::AdManager::Instance().SetAdsOff(m_AdsOff);
    }

    // Frames, each after the Android side has answered what it was asked.
    template <class Pred>
    bool Settle(Pred pred, int frames = 300)
    {
        for (int i = 0; i < frames; ++i) {
            if (pred()) return true;
            daily.game.Android().WaitIdle();
            daily.game.Step();
        }
        return pred();
    }
    void Frames(int n)
    {
        Settle([] { return false; }, n);
    }
    void Open(UIFormId id, std::any data = {})
    {
        game::UIExtension::OpenUIForm(game::GameManager::UI(), id, std::move(data));
        ASSERT_TRUE(Settle([id] { return IsOpen(id); }));
        Frames(30);  // past the fade-in, which takes no touch
    }
    static bool IsOpen(UIFormId id) { return game::UIExtension::GetUGuiForm(game::GameManager::UI(), id) != nullptr; }
    // A tap without a frame after it: taps in a row land in one frame.
    bool Tap(UIFormId id, const char* path) { return battle_test::TapWidget(daily.game, id, path); }
    std::vector<double> Paid(const char* key) const
    {
        std::vector<double> amounts;
        for (const auto& [k, amount] : paid)
            if (k == key) amounts.push_back(amount);
        return amounts;
    }

    test::DailyGame daily;
    battle_test::AnalyticsLog analytics;
    std::vector<std::pair<std::string, double>> paid;
    // The not-ready tips shown.
    int tips = 0;

private:
    bool m_AdsOff = false;
    std::vector<fw::SubscriptionId> m_Subscriptions;
};

AdScript NotReady()
{
    AdScript s;
    s.FailAllLoads = true;
    return s;
}
AdScript Unrewarded()
{
    AdScript s;
    s.Rewarded = false;
    return s;
}
AdScript Twice()
{
    AdScript s;
    s.DuplicateClose = true;
    return s;
}

struct VideoCase {
    const char* name;
    AdScript script;
    bool pays;
    bool tip;
};
const VideoCase kCases[] = {
    {"not ready", NotReady(), false, true},
    {"ended without its reward", Unrewarded(), false, false},
    {"rewarded close delivered twice", Twice(), true, false},
};

TEST(DailyVideoClaims, CoinsForAVideo)
{
    for (const VideoCase& c : kCases) {
        SCOPED_TRACE(c.name);
        VideoGame v(c.script, 7);
        v.Open(UIFormId::UIGetCoinForm);
        const int shown = battle_test::OpenForm<game::UIGetCoinForm>(UIFormId::UIGetCoinForm)->ShownCoins();
        ASSERT_TRUE(v.Tap(UIFormId::UIGetCoinForm, "Panel/AdPart/AdButton"));
        v.Frames(20);
        const auto& coins = *game::GetDataManager<game::DataUIAddCoin>();
        EXPECT_EQ(v.Paid(game::UIGetCoinForm::FLY_COIN_KEY),
                  c.pays ? std::vector<double>{static_cast<double>(shown)} : std::vector<double>{});
        EXPECT_EQ(coins.CurShowAdsCount(), c.pays ? 1 : 0) << "one claim counted";
        EXPECT_EQ(VideoGame::IsOpen(UIFormId::UIGetCoinForm), !c.pays);
        EXPECT_EQ(v.tips > 0, c.tip);
    }
}

TEST(DailyVideoClaims, TheOnlineBoxOffersVideo)
{
    for (const VideoCase& c : kCases) {
        SCOPED_TRACE(c.name);
        VideoGame v(c.script, 6);
        auto& boxes = *game::GetDataManager<game::DataUIOnlineBox>();
        boxes.SetTempOnlineBoxType(game::DataUIOnlineBox::ONLINE_BOX_TYPE_NORMAL);
        v.Open(UIFormId::UIOnlineBoxForm, std::any(game::UIOnlineBoxForm::MODE_OFFER));
        ASSERT_TRUE(v.Tap(UIFormId::UIOnlineBoxForm, "Panel/ButtonSlot/AdClaimButton"));
        v.Frames(40);
        EXPECT_EQ(VideoGame::IsOpen(UIFormId::UIOnlineBoxForm), !c.pays) << "the offer stays without a reward";
        ASSERT_EQ(VideoGame::IsOpen(UIFormId::UIGetBoxRewardForm), c.pays);
        EXPECT_EQ(v.tips > 0, c.tip);
        if (!c.pays) continue;
        EXPECT_EQ(v.analytics.Named("box_open_ads").size(), 1u) << "one reward form, one draw";
        ASSERT_TRUE(v.Tap(UIFormId::UIGetBoxRewardForm, "AwardGroup/AwardButton"));
        v.Frames(3);
        EXPECT_EQ(v.Paid(game::UIGetBoxRewardForm::FLY_COIN_KEY).size(), 1u);
        EXPECT_TRUE(boxes.LineBoxInfoList().empty());
    }
}

// The waiting box opened now: the reward form pays its time reward once and the box is gone.
TEST(DailyVideoClaims, AWaitingBoxOpenedNowByAVideoDeliveredTwice)
{
    VideoGame v(Twice(), 6);
    auto& boxes = *game::GetDataManager<game::DataUIOnlineBox>();
    boxes.LineBoxInfoList().push_back({1, game::DataUIOnlineBox::ONLINE_BOX_TYPE_NORMAL, 200, "1|2", "1|3~6"});
    v.Open(UIFormId::UIOnlineBoxForm, std::any(game::UIOnlineBoxForm::MODE_WAITING));
    ASSERT_TRUE(v.Tap(UIFormId::UIOnlineBoxForm, "Panel/ButtonSlot/OpenNowButton"));
    ASSERT_TRUE(v.Settle([] { return VideoGame::IsOpen(UIFormId::UIGetBoxRewardForm); }));
    v.Frames(30);
    ASSERT_TRUE(v.Tap(UIFormId::UIGetBoxRewardForm, "AwardGroup/AwardButton"));
    v.Frames(20);
    EXPECT_EQ(v.Paid(game::UIGetBoxRewardForm::FLY_COIN_KEY).size(), 1u);
    EXPECT_TRUE(boxes.LineBoxInfoList().empty());
    EXPECT_EQ(v.analytics.Named("box_open_time").size(), 1u);
    EXPECT_FALSE(VideoGame::IsOpen(UIFormId::UIGetBoxRewardForm));
}

// The award panel's video asked for, then its plain claim before the video ends: the plain claim
// pays, the video's reward finds the panel gone.
TEST(DailyVideoClaims, TheTaskPanelsPlainClaimWhileItsVideoPlays)
{
    VideoGame v(AdScript{}, 4);
    v.Open(UIFormId::UITaskForm);
    ASSERT_TRUE(v.Tap(UIFormId::UITaskForm, "Panel/Rows/Task1/Buttons/ClaimButton"));
    v.Frames(4 * 60);  // the intro; the plain claim is in reach
    const double amount =
        battle_test::OpenForm<game::UITaskForm>(UIFormId::UITaskForm)->Items()[0].Get()->Record().GoldReward;
    ASSERT_TRUE(v.Tap(UIFormId::UITaskForm, "AwardPanel/Box/Buttons/AdButton"));
    ASSERT_TRUE(v.Tap(UIFormId::UITaskForm, "AwardPanel/Box/Buttons/CloseAwardButton"));
    v.Frames(20);
    EXPECT_EQ(v.Paid(game::UITaskForm::FLY_COIN_KEY), std::vector<double>{amount});
    EXPECT_EQ(v.analytics.Named("task_get").size(), 1u);
}

TEST(DailyVideoClaims, TheFinalTasksRewardDeliveredTwicePaysOnce)
{
    VideoGame v(Twice(), 4);
    game::GetDataManager<game::DataUITask>()->FinishAssignmentStatus(static_cast<int>(game::TaskType::FinishAllTask));
    v.Open(UIFormId::UITaskForm);
    ASSERT_TRUE(v.Tap(UIFormId::UITaskForm, "Panel/Rows/Task6/Buttons/AdGroup/AdButton"));
    v.Frames(20);
    EXPECT_EQ(v.Paid(game::TaskItem::FLY_COIN_KEY).size(), 1u);
    EXPECT_EQ(v.analytics.Named("task_get").size(), 1u);
    EXPECT_EQ(v.tips, 0);
}

// At the second airdrop step the video is always offered; the side claim taken while it plays.
TEST(DailyVideoClaims, TheAirdropsPlainClaimWhileItsVideoPlays)
{
    VideoGame v(AdScript{}, 5);
    auto& airdrop = *game::GetDataManager<game::DataUIAirdrop>();
    airdrop.TimerOutUAV();
    airdrop.ClaimUAV();
    airdrop.TimerOutUAV();
    const double plain = airdrop.GetCurUAVCoin();
    v.Open(UIFormId::UIAirDropForm);
    v.Frames(4 * 60);  // the side claim slides in
    ASSERT_TRUE(v.Tap(UIFormId::UIAirDropForm, "Panel/Buttons/AdButton"));
    ASSERT_TRUE(v.Tap(UIFormId::UIAirDropForm, "Panel/Buttons/SideClaim"));
    v.Frames(20);
    EXPECT_EQ(v.Paid(game::UIAirDropForm::FLY_COIN_KEY), std::vector<double>{plain});
    EXPECT_TRUE(v.Paid(game::UIAirDropForm::AD_FLY_COIN_KEY).empty());
    EXPECT_EQ(v.analytics.Named("airdrop_get").size(), 1u);
}

// The sign-in's video asked for, then its plain claim: one day signed, paid once.
TEST(DailyVideoClaims, TheSignInsVideoAfterAPlainClaim)
{
    VideoGame v(AdScript{}, 3);
    v.Open(UIFormId::UISignInForm);
    ASSERT_TRUE(v.Tap(UIFormId::UISignInForm, "Panel/AdSlot/AdGroup/AdButton"));
    ASSERT_TRUE(v.Tap(UIFormId::UISignInForm, "Panel/ClaimSlot/ClaimButton"));
    v.Frames(20);
    EXPECT_EQ(v.Paid("sign_in"), std::vector<double>{150.0});
}

}  // namespace
