// The airdrop form through its buttons over the five steps of airdrops: the lone claim at the
// first, the video offer with its side claim sliding in after 3 s at the second, what each claim
// flies and reports, a claim of an airdrop already settled, and the plane gone after the fifth.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "game/core/GameManager.h"
#include "game/data/progress/PlayerDataCenter.h"
#include "game/events/FlyCoinEventArgs.h"
#include "game/frame/ui/UIExtension.h"
#include "game/models/DataUIAirdrop.h"
#include "game/services/AdManager.h"
#include "game/ui/menu/UIAirDropForm.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/ui/Node.h"
#include "tests/game/models/DailyFixture.h"
#include "tests/game/ui/battle/InLevelFormSupport.h"

namespace {

using game::UIAirDropForm;
using game::UIFormId;

constexpr const char* kAd = "Panel/Buttons/AdButton";
constexpr const char* kSide = "Panel/Buttons/SideClaim";
constexpr const char* kLone = "Panel/Buttons/LoneClaim";

class AirDropForm : public ::testing::Test {
protected:
    AirDropForm()
    {
        daily.Store().SetCurLevel(5);  // airdrops come from level 5 on
        m_AdsOff = game::AdManager::Instance().IsAdsOff();
        game::AdManager::Instance().SetAdsOff(true);  // every video pays at once
        m_Subscription = game::GameManager::Event()->Subscribe<game::FlyCoinEventArgs>(
            [this](const void*, const game::FlyCoinEventArgs& e) {
                if (e.TargetKey() == UIAirDropForm::FLY_COIN_KEY || e.TargetKey() == UIAirDropForm::AD_FLY_COIN_KEY)
                    flown.push_back(e.Amount());
            });
    }
    ~AirDropForm() override
    {
        game::AdManager::Instance().SetAdsOff(m_AdsOff);
        game::GameManager::Event()->Unsubscribe(m_Subscription);
    }

    game::DataUIAirdrop& Airdrop() { return daily.Get<game::DataUIAirdrop>(); }
    static UIAirDropForm* Form() { return battle_test::OpenForm<UIAirDropForm>(UIFormId::UIAirDropForm); }
    // As a tap on the plane opens it.
    void Open()
    {
        game::UIExtension::OpenUIForm(game::GameManager::UI(), UIFormId::UIAirDropForm);
        ASSERT_TRUE(daily.game.StepUntil([] { return Form() != nullptr; }));
        daily.game.Step(30);  // past the fade-in, which takes no touch
    }
    void Tap(const char* path)
    {
        battle_test::TapWidget(daily.game, UIFormId::UIAirDropForm, path);
        daily.game.Step(2);
    }
    static const ui::Node* Widget(const char* path) { return battle_test::FormWidget(UIFormId::UIAirDropForm, path); }
    static bool Active(const char* path) { return Widget(path) != nullptr && Widget(path)->ActiveInHierarchy(); }
    // The claims' reports: ad flag and multiple, after the common player fields.
    std::vector<std::vector<std::string>> Gets()
    {
        std::vector<std::vector<std::string>> gets;
        for (const auto& values : analytics.Named("airdrop_get"))
            gets.emplace_back(values.end() - std::min<std::ptrdiff_t>(2, std::ssize(values)), values.end());
        return gets;
    }

    test::DailyGame daily;
    battle_test::AnalyticsLog analytics;
    std::vector<double> flown;

private:
    bool m_AdsOff = false;
    fw::SubscriptionId m_Subscription{};
};

TEST_F(AirDropForm, FiveAirdropsFromTheLoneClaimToThePlaneGone)
{
    ASSERT_TRUE(daily.inMenu);
    // The first step never offers the video.
    Airdrop().TimerOutUAV();
    const double first = Airdrop().GetCurUAVCoin();
    Open();
    EXPECT_FALSE(Active(kAd));
    EXPECT_FALSE(Active(kSide));
    EXPECT_TRUE(Active(kLone));
    EXPECT_EQ(analytics.Named("airdrop_click").size(), 1u);
    Tap(kLone);
    EXPECT_EQ(Form(), nullptr);
    EXPECT_EQ(flown, std::vector<double>{first});
    ASSERT_EQ(Gets().size(), 1u);
    EXPECT_EQ(Gets()[0], (std::vector<std::string>{"0", "1"}));

    // The second always offers it; the side claim slides in after 3 s. A multiple of 4 is drawn.
    Airdrop().TimerOutUAV();
    const double second = Airdrop().GetCurUAVCoin();
    Airdrop().Random().Script({0.99f, 0.34f});
    Open();
    ASSERT_TRUE(Active(kAd));
    EXPECT_TRUE(Active(kSide));
    EXPECT_FALSE(Active(kLone));
    EXPECT_FLOAT_EQ(Widget(kSide)->Transform().LocalScale().x, 0.0f);
    daily.game.Step(60 * 2);
    EXPECT_FLOAT_EQ(Widget(kSide)->Transform().LocalScale().x, 0.0f) << "hidden for the first 3 s";
    daily.game.Step(60 * 2);
    EXPECT_FLOAT_EQ(Widget(kSide)->Transform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(Widget(kSide)->Transform().LocalPosition().x, -173.5f);
    EXPECT_FLOAT_EQ(Widget(kAd)->Transform().LocalPosition().x, 147.5f);
    flown.clear();
    Tap(kAd);
    EXPECT_EQ(Form(), nullptr);
    EXPECT_EQ(flown, std::vector<double>{second * 4.0});
    ASSERT_EQ(Gets().size(), 2u);
    EXPECT_EQ(Gets()[1], (std::vector<std::string>{"1", "4"}));

    // Opened again with no new airdrop: the settled one pays nothing.
    flown.clear();
    Open();
    Form()->OnPlainClaim();
    daily.game.Step(2);
    EXPECT_TRUE(flown.empty());
    EXPECT_EQ(Gets().size(), 2u);

    // Steps three to five; the fifth claim takes the plane away and starts the steps again.
    for (int step = 2; step < 5; ++step) {
        SCOPED_TRACE(step);
        Airdrop().TimerOutUAV();
        ASSERT_TRUE(Airdrop().IsShowAirDrop());
        Open();
        Tap(Active(kLone) ? kLone : kAd);
        EXPECT_EQ(Form(), nullptr);
    }
    EXPECT_FALSE(Airdrop().IsShowAirDrop());
    EXPECT_EQ(Airdrop().CurUAVAdsId(), 0);
    EXPECT_EQ(Gets().size(), 5u);
}

}  // namespace
