// The plain gun offer (no purchase shop) as the carousel opens it for a reached, locked gun: its
// roads for a coin gun one coin short, just affordable and closed; a gun its rule sells for a
// video; and the answers of the video back end that come twice or late.
#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/core/GameManager.h"
#include "game/data/progress/DataManagers.h"
#include "game/data/progress/DataUnlock.h"
#include "game/data/progress/PlayerDataCenter.h"
#include "game/data/tables/DRLevelUnlockBox.h"
#include "game/events/ShowTipEventArgs.h"
#include "game/frame/ui/LocalizationExtension.h"
#include "game/level/GunModelComponent.h"
#include "game/level/NewGunEntity.h"
#include "game/level/ShopCameraEntity.h"
#include "game/models/DataInstrumen.h"
#include "game/services/AdManager.h"
#include "game/ui/menu/MainUIController.h"
#include "game/ui/menu/UIGunInfoShow.h"
#include "game/ui/menu/UIMainGunItem.h"
#include "game/ui/menu/UIMainNewForm.h"
#include "game/ui/menu/UINewBuyGunForm.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"
#include "tests/game/data/ProgressRows.h"
#include "tests/game/ui/menu/MenuFixture.h"
#include "tests/support/AnalyticsLog.h"
#include "tests/support/HeldVideos.h"

namespace {

using game::TextId;
using game::UIFormId;
using game::UINewBuyGunForm;

constexpr int kGun = 3;  // 600 coins from level 6, by the level-6 box's rule
// Road's balances are built from this: kCost - 1.0f is 599, one coin short, and kCost itself is
// exactly enough. Both are exact in a float, so a boundary one coin wide is really tested.
constexpr float kCost = 600.0f;
constexpr int kLevel = 6;

// Goes through the running game's localization, so it works only once the fixture has booted. The
// parameter table is built before any fixture exists, which is why a Road can hold a TextId but
// not the finished text.
std::string Text(TextId id) { return game::LocalizationExtension::GetString(*game::GameManager::Localization(), id); }

// Tests follow one path: set up the rule if it matters, open the offer with OpenFromTheCarousel,
// tap through `menu`, then read the result from the forms, the player data, the tips and the
// analytics counts. The constructor body already uses the event component, so the `menu` member
// has to have it up by then.
class NewGunOffer : public ::testing::Test {
protected:
    NewGunOffer()
    {
        m_AdsOff = game::AdManager::Instance().IsAdsOff();
        m_Tips = game::GameManager::Event()->Subscribe<game::ShowTipEventArgs>(
            [this](const void*, const game::ShowTipEventArgs& e) { tips.push_back(e.Text()); });
    }
    // The held videos go first, so nothing their teardown does can override the ads switch
    // restored on the next line. The body runs before the members are destroyed, so `menu` is
    // still alive for all of it.
    ~NewGunOffer() override
    {
        m_Videos.reset();
        game::AdManager::Instance().SetAdsOff(m_AdsOff);
        if (fw::EventComponent* events = game::GameManager::Event()) events->Unsubscribe(m_Tips);
    }
    // A fatal failure here makes the test body be skipped, so no test runs against a game that
    // never reached the menu.
    void SetUp() override { ASSERT_TRUE(menu.InMenu()); }

    game::MainUIController& Navigator() { return menu.Menu().MainUI(); }
    game::PlayerDataCenter& Player() { return *game::GetPlayerData(); }
    static UINewBuyGunForm* Form() { return Find<UINewBuyGunForm>(UIFormId::UINewBuyGunForm); }
    template <class T>
    static T* Find(UIFormId id)
    {
        // Null means either that no form is open under the id or that the open one is of another
        // class. IsOpen looks at the id alone.
        return dynamic_cast<T*>(game::UIExtension::GetUGuiForm(game::GameManager::UI(), id));
    }
    static bool IsOpen(UIFormId id) { return game::UIExtension::GetUGuiForm(game::GameManager::UI(), id) != nullptr; }

    // The carousel's way in: the reached gun's cell tapped on the main menu.
    UINewBuyGunForm* OpenFromTheCarousel(float coins)
    {
        // Level and balance are set before the tap, because the cell must count as reached and the
        // offer lays out its price line from the balance it opens with.
        Player().SetCurLevel(kLevel);
        Player().SetCoin(coins);
        auto* main = menu.Form<game::UIMainNewForm>(UIFormId::UIMainNewForm);
        EXPECT_NE(main, nullptr);
        // An ASSERT macro needs a function returning void, so the failure is recorded with EXPECT
        // and the null goes back to the caller, which asserts on it.
        if (main == nullptr) return nullptr;
        game::UIMainGunItem* cell = main->CellOf(kGun);
        EXPECT_NE(cell, nullptr);
        if (cell == nullptr) return nullptr;
        cell->SelectButton()->OnClick().Invoke();
        // The result of the wait is dropped on purpose of the return below: an offer that has not
        // opened within 60 steps comes back as null.
        menu.Game().StepUntil([] { return Form() != nullptr; }, 60);
        menu.Game().Step(30);
        // Drops the sounds made on the way in, so that a test can compare the whole list with the
        // one click of its own tap.
        menu.Sounds().clear();
        return Form();
    }
    // The gun model on the mount of that form's showcase view, shown.
    static bool StandsAt(int gunId, UIFormId view)
    {
        const game::GunModelComponent* models = game::GameManager::GunModel();
        const game::NewGunEntity* body = models->GetGunModel(gunId);
        // All three must hold: the model exists, it and its ancestors are active, and its direct
        // parent is the mount of this view. A model still hanging on another form's mount does not
        // count.
        return body != nullptr && body->gameObject().ActiveInHierarchy() &&
               body->transform().Parent() == models->ShopCamera()->GetGunParent(view);
    }
    // Polls for at most 300 steps and returns whether the condition came true, for things such as
    // the gun model that may arrive some frames later.
    bool Eventually(const std::function<bool()>& done) { return menu.Game().StepUntil(done, 300); }
    int Count(const std::string& name) const { return analytics.Count(name); }

    void VideosReady()
    {
        m_Videos.emplace(menu.Game());
        m_Videos->Ready("gun");
    }
    // The video shown last ends; `times` answers are delivered for it.
    void Answer(bool rewarded, int times = 1)
    {
        // The assertion leaves only this helper, not the test that called it, so the test's later
        // checks still run. It also fails when VideosReady was not called first, as the optional
        // is then empty.
        ASSERT_TRUE(m_Videos && m_Videos->Answer(rewarded, times)) << "no video shown";
    }
    // Gun 3's rule turned into a video one.
    void SellTheGunForAVideo()
    {
        // Between its tabs the row reads: empty, 1, empty, 6, the Gun type, 3, the ShowAds cost
        // type, 0. It has to be built in before the offer opens, since the offer is laid out by
        // the rule.
        const auto* box = m_Rows.Make<game::DRLevelUnlockBox>(fmt::format("\t1\t\t{}\t{}\t{}\t{}\t0", kLevel,
                                                                          static_cast<int>(game::UnlockType::Gun), kGun,
                                                                          static_cast<int>(game::CostType::ShowAds)));
        game::GetDataManager<game::DataUnlock>()->BuildRules({box}, {}, {}, {});
    }

    // Declared first, so it is constructed before the other members and destroyed after them.
    menu_test::MenuGame menu;
    test::AnalyticsLog analytics;
    std::vector<std::string> tips;

private:
    bool m_AdsOff = false;
    fw::SubscriptionId m_Tips{};
    std::optional<test::HeldVideos> m_Videos;
    game::testing::ProgressRows m_Rows;
};

// A coin gun's roads: what the price line shows, then where each tap leads.
struct Road {
    const char* name;
    float coins;
    bool tapClose;  // else the coin button
    // The first line of the price text; the second is the price, 600 in every road.
    TextId state;
    bool outline;
    float coinsAfter;
    bool unlocked;
    UIFormId leadsTo;  // None: back to the main menu alone
    // False only for the road that buys: there the unlock pop-up takes over the showcase instead
    // of the main menu.
    bool equippedGunBack;
};

class CoinGunRoads : public NewGunOffer, public ::testing::WithParamInterface<Road> {};

TEST_P(CoinGunRoads, ThePriceLineAndTheTapLeadWhereTheBalanceSays)
{
    const Road& r = GetParam();
    UINewBuyGunForm* form = OpenFromTheCarousel(r.coins);
    ASSERT_NE(form, nullptr);
    // A copy of widget pointers into the open form. They are read only up to the tap; afterwards
    // the form is looked up afresh.
    const auto w = form->Widgets();
    EXPECT_TRUE(w.Coin->ActiveSelf());
    EXPECT_FALSE(w.Ads->ActiveSelf()) << "a coin gun offers no video";
    EXPECT_EQ(w.CoinText->GetText(), Text(r.state) + "\n600");
    EXPECT_EQ(w.CoinOutline->ActiveSelf(), r.outline);
    EXPECT_EQ(w.GunInfo->GunName()->GetText(), "Marksman");
    EXPECT_GT(w.GunInfo->RowCount(), 0u);
    ASSERT_TRUE(Eventually([] { return StandsAt(kGun, UIFormId::UINewBuyGunForm); })) << "the gun on the showcase";

    // Read before the tap, so that the later check looks for the gun that was equipped while the
    // offer was open.
    const int equipped = Player().GetEquippedGun();
    ASSERT_TRUE(menu.Tap(r.tapClose ? w.Close->GetNode() : w.CoinButton->GetNode()));
    menu.Game().Step(30);
    EXPECT_EQ(menu.Sounds(), std::vector<game::UISoundId>{game::UISoundId::ui_button});
    EXPECT_EQ(Form(), nullptr);
    EXPECT_FLOAT_EQ(Player().GetCoin(), r.coinsAfter);
    EXPECT_EQ(game::GetDataManager<game::DataUnlock>()->IsGunUnlocked(kGun), r.unlocked);
    if (r.leadsTo != UIFormId::None) {
        EXPECT_TRUE(IsOpen(r.leadsTo));
    }
    if (r.leadsTo == UIFormId::UIGetCoinForm) {
        EXPECT_TRUE(Navigator().IsFormOpen(UIFormId::UIGetCoinForm)) << "opened through the menu's navigator";
    }
    // Each line says that a pop-up may be open only if the road leads to it. With None, both must
    // be closed.
    EXPECT_FALSE(IsOpen(UIFormId::UIUnlockGunForm) && r.leadsTo != UIFormId::UIUnlockGunForm);
    EXPECT_FALSE(IsOpen(UIFormId::UIGetCoinForm) && r.leadsTo != UIFormId::UIGetCoinForm);
    if (r.equippedGunBack) {
        EXPECT_TRUE(Eventually([&] { return StandsAt(equipped, UIFormId::UIMainNewForm); }));
    }
    EXPECT_EQ(Count("gun_unlock"), r.unlocked ? 1 : 0);
    EXPECT_EQ(Count("get_coin_open"), r.leadsTo == UIFormId::UIGetCoinForm ? 1 : 0);
    // The navigator keeps its own record of open forms, which must be cleared as well as the form
    // itself.
    EXPECT_FALSE(Navigator().IsFormOpen(UIFormId::UINewBuyGunForm));
}

// The four rows cross 599 and 600 coins with the coin button and the close button. Only 600 with
// the coin button spends, leaving 0; closing leaves either balance untouched. The names become
// part of the test names, so they must be unique and use only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Offer, CoinGunRoads,
                         ::testing::Values(Road{"OneCoinShort", kCost - 1.0f, false, TextId::CoinBuyGunTip, true,
                                                kCost - 1.0f, false, UIFormId::UIGetCoinForm, true},
                                           Road{"JustEnough", kCost, false, TextId::BuyGun_UnlockGun, false, 0.0f, true,
                                                UIFormId::UIUnlockGunForm, false},
                                           Road{"ClosedWhileShort", kCost - 1.0f, true, TextId::CoinBuyGunTip, true,
                                                kCost - 1.0f, false, UIFormId::None, true},
                                           Road{"ClosedWithEnough", kCost, true, TextId::BuyGun_UnlockGun, false, kCost,
                                                false, UIFormId::None, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NewGunOffer, ABoughtGunIsSelectedAndEquippedInTheMenuOnceItsPopUpCloses)
{
    UINewBuyGunForm* form = OpenFromTheCarousel(kCost);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(menu.Tap(form->Widgets().CoinButton->GetNode()));
    menu.Game().Step(30);
    ASSERT_TRUE(IsOpen(UIFormId::UIUnlockGunForm));
    EXPECT_TRUE(StandsAt(kGun, UIFormId::UIUnlockGunForm) ||
                Eventually([] { return StandsAt(kGun, UIFormId::UIUnlockGunForm); }))
        << "the pop-up takes the showcase";
    const auto* popup = Find<game::UGuiForm>(UIFormId::UIUnlockGunForm);
    ASSERT_TRUE(menu.Tap(*popup, "gunCanvas/button_close_Cpm"));
    menu.Game().Step(5);
    auto* main = menu.Form<game::UIMainNewForm>(UIFormId::UIMainNewForm);
    // The carousel's selection and the equipped gun in the player data are separate states, and
    // both must move to the new gun.
    EXPECT_EQ(main->SelectedGunId(), kGun);
    EXPECT_EQ(Player().GetEquippedGun(), kGun);
    EXPECT_TRUE(Eventually([] { return StandsAt(kGun, UIFormId::UIMainNewForm); }));
}

TEST_F(NewGunOffer, AVideoGunShowsOnlyTheVideoButtonWhichUnlocksOnceForAWatchedVideo)
{
    SellTheGunForAVideo();
    UINewBuyGunForm* form = OpenFromTheCarousel(0.0f);
    ASSERT_NE(form, nullptr);
    const auto w = form->Widgets();
    EXPECT_TRUE(w.Ads->ActiveSelf());
    EXPECT_FALSE(w.Coin->ActiveSelf());
    EXPECT_EQ(w.CoinText->GetText(), "") << "the price line is left as it was";

    VideosReady();
    ASSERT_TRUE(menu.Tap(w.AdsButton->GetNode()));
    // An unrewarded answer unlocks nothing but still shows the NoAds tip and counts as one
    // rewarded_video event. The button must stay usable for the second try below.
    Answer(false);
    EXPECT_EQ(Form(), form) << "a video closed early leaves the offer open";
    EXPECT_EQ(tips, std::vector<std::string>{Text(TextId::NoAds)});
    EXPECT_EQ(Count("rewarded_video"), 1);

    ASSERT_TRUE(menu.Tap(w.AdsButton->GetNode()));
    // Two answers arrive for one video. Only the first may count, so the total goes from 1 to 2
    // and the gun unlocks once.
    Answer(true, 2);
    menu.Game().Step(30);
    EXPECT_EQ(Form(), nullptr);
    EXPECT_TRUE(IsOpen(UIFormId::UIUnlockGunForm));
    EXPECT_TRUE(game::GetDataManager<game::DataUnlock>()->IsGunUnlocked(kGun));
    EXPECT_EQ(Count("rewarded_video"), 2) << "the repeated answer is not counted";
    EXPECT_EQ(Count("gun_unlock"), 1);
    EXPECT_FLOAT_EQ(Player().GetCoin(), 0.0f);
}

TEST_F(NewGunOffer, AVideoThatEndsAfterTheOfferClosedUnlocksNothing)
{
    SellTheGunForAVideo();
    UINewBuyGunForm* form = OpenFromTheCarousel(0.0f);
    ASSERT_NE(form, nullptr);
    VideosReady();
    ASSERT_TRUE(menu.Tap(form->Widgets().AdsButton->GetNode()));
    // The close comes while the video is still held, so its reward arrives with no offer left to
    // receive it.
    ASSERT_TRUE(menu.Tap(form->Widgets().Close->GetNode()));
    Answer(true);
    // Gives a wrongly opened pop-up time to appear; without these steps the checks below could
    // pass too early.
    menu.Game().Step(30);
    EXPECT_FALSE(IsOpen(UIFormId::UIUnlockGunForm));
    EXPECT_FALSE(game::GetDataManager<game::DataUnlock>()->IsGunUnlocked(kGun));
    EXPECT_EQ(Count("gun_unlock"), 0);
}

}  // namespace
