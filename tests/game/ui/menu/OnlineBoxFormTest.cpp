// The online boxes through their forms' buttons, with the wooden box (300 s) drawn for the offer:
// giving the offer up keeps one box and tells the menu, the waiting form and its countdown, the
// ready layout, the reward form that pays what it shows once at its tap, and a box that keeps
// waiting when its reward form closes without the tap.
#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "game/core/GameManager.h"
#include "game/data/progress/PlayerDataCenter.h"
#include "game/events/FlyCoinEventArgs.h"
#include "game/events/OnlineBoxCloseEventArgs.h"
#include "game/events/OnlineBoxRewardEventArgs.h"
#include "game/frame/ui/UIExtension.h"
#include "game/models/DataLevel.h"
#include "game/models/DataUIOnlineBox.h"
#include "game/services/AdManager.h"
#include "game/frame/widgets/FormWidgets.h"
#include "game/ui/menu/UIGetBoxRewardForm.h"
#include "game/ui/menu/UIOnlineBoxForm.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Node.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"
#include "tests/game/models/DailyFixture.h"
#include "tests/game/ui/battle/InLevelFormSupport.h"

namespace {

using game::UIFormId;
using game::UIGetBoxRewardForm;
using game::UIOnlineBoxForm;
using Layout = UIOnlineBoxForm::Layout;

constexpr const char* kClose = "Panel/CloseSlot/CloseGroup/CloseButton";
constexpr const char* kAdClaim = "Panel/ButtonSlot/AdClaimButton";
constexpr const char* kOpenNow = "Panel/ButtonSlot/OpenNowButton";
constexpr const char* kGiveUp = "Panel/GiveUpSlot/GiveUpGroup/GiveUpButton";
constexpr const char* kCountdown = "Panel/OpenTimeSlot/OpenTimeGroup/Countdown";
constexpr const char* kCollect = "AwardGroup/AwardButton";

class OnlineBoxForms : public ::testing::Test {
protected:
    OnlineBoxForms()
    {
        daily.Store().SetCurLevel(6);
        m_AdsOff = game::AdManager::Instance().IsAdsOff();
        game::AdManager::Instance().SetAdsOff(true);  // every video pays at once
        fw::EventComponent* events = game::GameManager::Event();
        m_Subscriptions.push_back(
            events->Subscribe<game::FlyCoinEventArgs>([this](const void*, const game::FlyCoinEventArgs& e) {
                if (e.TargetKey() == UIGetBoxRewardForm::FLY_COIN_KEY) paid.push_back(e.Amount());
            }));
        m_Subscriptions.push_back(events->Subscribe<game::OnlineBoxCloseEventArgs>(
            [this](const void*, const game::OnlineBoxCloseEventArgs&) { ++menuToldQueued; }));
        m_Subscriptions.push_back(events->Subscribe<game::OnlineBoxRewardEventArgs>(
            [this](const void*, const game::OnlineBoxRewardEventArgs&) { ++menuToldOpened; }));
    }
    ~OnlineBoxForms() override
    {
        game::AdManager::Instance().SetAdsOff(m_AdsOff);
        for (auto id : m_Subscriptions) game::GameManager::Event()->Unsubscribe(id);
    }

    game::DataUIOnlineBox& Boxes() { return daily.Get<game::DataUIOnlineBox>(); }
    static UIOnlineBoxForm* BoxForm() { return battle_test::OpenForm<UIOnlineBoxForm>(UIFormId::UIOnlineBoxForm); }
    static UIGetBoxRewardForm* RewardForm()
    {
        return battle_test::OpenForm<UIGetBoxRewardForm>(UIFormId::UIGetBoxRewardForm);
    }
    // An offer after a won level, with the wooden box drawn when it is kept.
    void OpenOffer()
    {
        Boxes().SetTempOnlineBoxType(game::DataUIOnlineBox::ONLINE_BOX_TYPE_NORMAL);
        Boxes().Random().Script({0.0f});
        Open(UIFormId::UIOnlineBoxForm, std::any(UIOnlineBoxForm::MODE_OFFER));
    }
    // The main menu's box button, as a player taps it: the reward once the box is ready, else the wait.
    void TapMenuBoxButton()
    {
        ASSERT_TRUE(battle_test::TapWidget(daily.game, UIFormId::UIMainNewForm, "m_Transform_Box/m_BtnOnlineBox"));
        ASSERT_TRUE(daily.game.StepUntil([] { return BoxForm() != nullptr || RewardForm() != nullptr; }));
        daily.game.Step(30);  // past the fade-in, which takes no touch
    }
    void Open(UIFormId id, std::any data)
    {
        game::UIExtension::OpenUIForm(game::GameManager::UI(), id, std::move(data));
        ASSERT_TRUE(daily.game.StepUntil(
            [id] { return game::UIExtension::GetUGuiForm(game::GameManager::UI(), id) != nullptr; }));
        daily.game.Step(30);  // past the fade-in, which takes no touch
    }
    bool Tap(UIFormId id, const char* path)
    {
        const bool hit = battle_test::TapWidget(daily.game, id, path);
        daily.game.Step(2);
        return hit;
    }
    static bool Shown(const char* path)
    {
        return game::FormWidgets::IsShownByMoving(battle_test::FormWidget(UIFormId::UIOnlineBoxForm, path));
    }
    // Time spent in a battle, taken off the waiting box back in the menu.
    void AwayFor(int seconds)
    {
        Boxes().EnterBattleSaveBoxTime();
        daily.clock.Advance(std::chrono::seconds{seconds});
        Boxes().ReturnMainRefreshBoxTime();
        Boxes().UpdateOnlineBoxTime();
    }
    int WoodenTimeReward() { return static_cast<int>(daily.Get<game::DataLevel>().GetOneTargetReward() * 2); }

    test::DailyGame daily;
    battle_test::AnalyticsLog analytics;
    std::vector<double> paid;
    int menuToldQueued = 0;
    int menuToldOpened = 0;

private:
    bool m_AdsOff = false;
    std::vector<fw::SubscriptionId> m_Subscriptions;
};

TEST_F(OnlineBoxForms, AGivenUpOfferWaitsItsTimeAndPaysOnceAtTheTap)
{
    ASSERT_TRUE(daily.inMenu);
    OpenOffer();
    ASSERT_NE(BoxForm(), nullptr);
    EXPECT_EQ(BoxForm()->CurrentLayout(), Layout::Offer);
    EXPECT_FALSE(Shown("Panel/CloseSlot/CloseGroup"));
    EXPECT_TRUE(Shown(kAdClaim));
    EXPECT_TRUE(Shown("Panel/GiveUpSlot/GiveUpGroup"));
    EXPECT_EQ(analytics.Named("box_pop").size(), 1u);
    ASSERT_TRUE(Tap(UIFormId::UIOnlineBoxForm, kGiveUp));
    EXPECT_EQ(BoxForm(), nullptr);
    ASSERT_EQ(Boxes().LineBoxInfoList().size(), 1u);
    EXPECT_EQ(Boxes().LineBoxInfoList()[0].BoxId, 1) << "the wooden box";
    // The menu, told, takes its one-second step off the new box.
    EXPECT_GE(Boxes().LineBoxInfoList()[0].RemainSeconds, 299);
    EXPECT_EQ(menuToldQueued, 1);

    // Another offer given up while the box waits: nothing added, nothing told.
    OpenOffer();
    ASSERT_TRUE(Tap(UIFormId::UIOnlineBoxForm, kGiveUp));
    EXPECT_EQ(Boxes().LineBoxInfoList().size(), 1u);
    EXPECT_EQ(menuToldQueued, 1);

    // A second before its end the button opens the wait, never the reward.
    AwayFor(Boxes().LineBoxInfoList()[0].RemainSeconds - 2);
    ASSERT_EQ(Boxes().LineBoxInfoList()[0].RemainSeconds, 1);
    TapMenuBoxButton();
    ASSERT_NE(BoxForm(), nullptr);
    EXPECT_EQ(RewardForm(), nullptr);
    EXPECT_EQ(BoxForm()->CurrentLayout(), Layout::Waiting);
    EXPECT_TRUE(Shown(kOpenNow));
    EXPECT_FALSE(Shown(kAdClaim));
    EXPECT_TRUE(BoxForm()->HasCountdownTimer());
    // On time the form turns ready at its next tick, and can be closed.
    daily.game.Step(150);
    EXPECT_EQ(Boxes().LineBoxInfoList()[0].RemainSeconds, 0);
    EXPECT_EQ(BoxForm()->CurrentLayout(), Layout::Ready);
    EXPECT_FALSE(BoxForm()->HasCountdownTimer());
    EXPECT_EQ(battle_test::FormWidget(UIFormId::UIOnlineBoxForm, kCountdown)->GetComponent<ui::Text>()->GetText(),
              "00:00");
    EXPECT_TRUE(Shown(kAdClaim));
    EXPECT_FALSE(Shown(kOpenNow));
    EXPECT_TRUE(paid.empty());
    ASSERT_TRUE(Tap(UIFormId::UIOnlineBoxForm, kClose));
    EXPECT_EQ(BoxForm(), nullptr);
    EXPECT_EQ(Boxes().LineBoxInfoList().size(), 1u);

    // The reward form closed without its tap by a level's start, which closes every form: the box
    // waits, and back in the menu its button opens it again.
    daily.game.Step(60);  // the menu's countdown marks the box ready
    TapMenuBoxButton();
    ASSERT_NE(RewardForm(), nullptr);
    EXPECT_EQ(RewardForm()->AwardCoins(), WoodenTimeReward());
    ASSERT_TRUE(test::EnterLevel(daily.game, 6));
    EXPECT_EQ(RewardForm(), nullptr);
    test::ChangeLevelState(daily.game, game::LevelState::Exit);
    ASSERT_TRUE(test::StepUntilProcedure<game::ProcedureMenu>(daily.game));
    daily.game.Step(90);  // the box button pops in
    // The sign-in the menu pops up after a level is put away.
    if (game::UIExtension::HasUIForm(game::GameManager::UI(), UIFormId::UISignInForm))
        game::UIExtension::CloseUIForm(game::GameManager::UI(), UIFormId::UISignInForm);
    daily.game.Step(2);
    EXPECT_EQ(Boxes().LineBoxInfoList().size(), 1u);
    EXPECT_TRUE(paid.empty());
    EXPECT_TRUE(analytics.Named("box_open_time").empty());

    // The button opens it again; one tap pays what it shows, once.
    TapMenuBoxButton();
    UIGetBoxRewardForm* form = RewardForm();
    ASSERT_NE(form, nullptr);
    const int shown = form->AwardCoins();
    EXPECT_GT(shown, 0);
    ASSERT_TRUE(Tap(UIFormId::UIGetBoxRewardForm, kCollect));
    EXPECT_EQ(RewardForm(), nullptr);
    form->OnCoinAwardClick();
    daily.game.Step(2);
    EXPECT_EQ(paid, std::vector<double>{static_cast<double>(shown)});
    EXPECT_TRUE(Boxes().LineBoxInfoList().empty());
    EXPECT_EQ(analytics.Named("box_open_time").size(), 1u);
}

TEST_F(OnlineBoxForms, OpenNowByVideoPaysTheTimeRewardOnceAndTakesTheBox)
{
    OpenOffer();
    ASSERT_TRUE(Tap(UIFormId::UIOnlineBoxForm, kGiveUp));
    daily.game.Step(60);  // the menu's box button pops in
    TapMenuBoxButton();
    ASSERT_TRUE(Tap(UIFormId::UIOnlineBoxForm, kOpenNow));
    EXPECT_EQ(BoxForm(), nullptr);
    EXPECT_EQ(menuToldOpened, 1);
    ASSERT_TRUE(daily.game.StepUntil([] { return RewardForm() != nullptr; }));
    daily.game.Step(30);
    EXPECT_EQ(RewardForm()->AwardCoins(), WoodenTimeReward());
    ASSERT_TRUE(Tap(UIFormId::UIGetBoxRewardForm, kCollect));
    EXPECT_EQ(paid, std::vector<double>{static_cast<double>(WoodenTimeReward())});
    EXPECT_TRUE(Boxes().LineBoxInfoList().empty());
}

TEST_F(OnlineBoxForms, TheOffersVideoPaysADrawnRewardAndKeepsNoBox)
{
    OpenOffer();
    Boxes().Random().Script({0.0f, 0.0f});  // the wooden row, then the low end of its 3~6
    ASSERT_TRUE(Tap(UIFormId::UIOnlineBoxForm, kAdClaim));
    EXPECT_EQ(BoxForm(), nullptr);
    ASSERT_TRUE(daily.game.StepUntil([] { return RewardForm() != nullptr; }));
    daily.game.Step(30);
    const int expected = static_cast<int>(daily.Get<game::DataLevel>().GetOneTargetReward() * 3);
    EXPECT_EQ(RewardForm()->AwardCoins(), expected);
    ASSERT_TRUE(Tap(UIFormId::UIGetBoxRewardForm, kCollect));
    EXPECT_EQ(paid, std::vector<double>{static_cast<double>(expected)});
    EXPECT_TRUE(Boxes().LineBoxInfoList().empty()) << "the offered box is not kept";
    EXPECT_EQ(analytics.Named("box_open_ads").size(), 1u);
    EXPECT_EQ(menuToldQueued, 0);
}

TEST_F(OnlineBoxForms, AReadyBoxsVideoWithNoOfferPendingDrawsFromTheWaitingBoxsType)
{
    Boxes().LineBoxInfoList().push_back({1, game::DataUIOnlineBox::ONLINE_BOX_TYPE_NORMAL, 0, "1|2", "1|3~6"});
    Boxes().SetTempOnlineBoxType(0);
    Open(UIFormId::UIOnlineBoxForm, std::any(UIOnlineBoxForm::MODE_WAITING));
    daily.game.Step(70);
    ASSERT_EQ(BoxForm()->CurrentLayout(), Layout::Ready);
    ASSERT_TRUE(Tap(UIFormId::UIOnlineBoxForm, kAdClaim));
    ASSERT_TRUE(daily.game.StepUntil([] { return RewardForm() != nullptr; }));
    daily.game.Step(30);
    EXPECT_GT(RewardForm()->AwardCoins(), 0);
    ASSERT_TRUE(Tap(UIFormId::UIGetBoxRewardForm, kCollect));
    EXPECT_EQ(paid.size(), 1u);
    EXPECT_EQ(Boxes().LineBoxInfoList().size(), 1u) << "the waiting box stays for the menu's free opening";
}

// With the videos and the native ad live, as a player has them, a tap on the drawn centre of the
// offer's give-up and of the waiting box's close reaches them and lets the player out.
TEST_F(OnlineBoxForms, GiveUpAndCloseTakeATapOnWhereTheyAreDrawn)
{
    game::AdManager::Instance().SetAdsOff(false);
    const auto tapDrawn = [this](const char* path) {
        const ui::Node* node = battle_test::FormWidget(UIFormId::UIOnlineBoxForm, path);
        if (node == nullptr || !node->ActiveInHierarchy()) return false;
        const ui::RectTransform& t = node->Transform();
        const glm::vec3 at = t.TransformPoint(glm::vec3(t.LocalRect().Center(), 0.0f));
        ui::EventSystem& events = daily.game.App().UIRoot().Events();
        const std::optional<ui::RaycastResult> hit = events.Raycast({at.x, at.y});
        bool lands = false;
        for (const ui::Node* n = hit ? hit->Node : nullptr; n != nullptr && !lands; n = n->Parent()) lands = n == node;
        events.Tap({at.x, at.y});
        daily.game.Step(2);
        return lands;
    };
    OpenOffer();
    ASSERT_NE(BoxForm(), nullptr);
    EXPECT_TRUE(tapDrawn(kGiveUp));
    EXPECT_EQ(BoxForm(), nullptr);
    ASSERT_EQ(Boxes().LineBoxInfoList().size(), 1u);

    Open(UIFormId::UIOnlineBoxForm, std::any(UIOnlineBoxForm::MODE_WAITING));
    ASSERT_NE(BoxForm(), nullptr);
    EXPECT_TRUE(tapDrawn(kClose));
    EXPECT_EQ(BoxForm(), nullptr);
}

TEST_F(OnlineBoxForms, ARewardFormWithNothingToPayClosesAtOnce)
{
    ASSERT_TRUE(Boxes().LineBoxInfoList().empty());
    game::UIExtension::OpenUIForm(game::GameManager::UI(), UIFormId::UIGetBoxRewardForm,
                                  std::any(std::vector<std::any>{false, 0}));
    daily.game.Step(3);
    EXPECT_EQ(RewardForm(), nullptr);
    EXPECT_TRUE(paid.empty());
    EXPECT_TRUE(daily.game.Log().Contains(fw::LogLevel::Warning, "nothing to pay"));
}

}  // namespace
