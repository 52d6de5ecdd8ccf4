// The gun shop and its hero panel over the booted game, opened as the main menu opens it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/GameManager.h"
#include "game/data/progress/DataManagers.h"
#include "game/data/progress/DataUnlock.h"
#include "game/data/progress/PlayerDataCenter.h"
#include "game/events/ItemUnlockEventArgs.h"
#include "game/events/NoticeStateEventArgs.h"
#include "game/frame/ui/UIExtension.h"
#include "game/frame/widgets/AutoDragSpin.h"
#include "game/frame/widgets/InteractionEventHandler.h"
#include "game/frame/widgets/UIChildInterpose.h"
#include "game/level/GunModelComponent.h"
#include "game/models/HeroInfo.h"
#include "game/procedures/ProcedureMenu.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/NoAdsPurchase.h"
#include "game/services/RemoteSwitches.h"
#include "game/ui/menu/ActorShopPanel.h"
#include "game/ui/menu/MainUIController.h"
#include "game/ui/menu/UIGunShopForm.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Node.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Text.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"

namespace {

using game::GameManager;
using game::UIGunShopForm;
using game::UnlockType;

constexpr int kCoinHero = 3;  // 3000 coins from level 18
constexpr int kCoinHeroLevel = 18;

// The tests share one route: boot to the menu, open the shop through the navigator, choose items
// by firing the event, then read the panel's own widgets. Buttons are invoked directly, with no
// touch involved.
class GunShop : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test's body from running, so no test works on a game
        // that did not boot.
        ASSERT_TRUE(Boot());
        // Only the event names are kept. The sender is swapped after the boot, so what the first
        // boot reports is not in sent.
        m_PreviousSender = game::AnalyticsEvents::Instance().SetEventSender(
            [this](const std::string& name, const std::vector<std::string>&, const std::vector<std::string>&) {
                sent.push_back(name);
            });
    }
    void TearDown() override
    {
        // The sender installed in SetUp captures this and must not stay behind in the singleton.
        game::AnalyticsEvents::Instance().SetEventSender(m_PreviousSender);
        // An empty lookup removes the one the no-ads test installs, so that its switch does not
        // reach the next test.
        game::RemoteSwitches::Instance().SetConfigLookup({});
    }
    bool Boot()
    {
        if (!test::BootToMenu(game)) return false;
        // The menu's gun becomes ready some frames after the menu itself; the wait ends after 120
        // frames, two seconds at 60 a second.
        return game.StepUntil([] { return GameManager::GunModel()->IsMenuGunReady(); }, 120);
    }
    game::MainUIController& Navigator() { return test::Procedures(game).GetProcedure<game::ProcedureMenu>()->MainUI(); }
    UIGunShopForm* Form() const
    {
        // Null when the form is not open, which the last test uses to see that it has closed.
        return dynamic_cast<UIGunShopForm*>(
            game::UIExtension::GetUGuiForm(GameManager::UI(), game::UIFormId::UIGunShopForm));
    }
    UIGunShopForm* Open()
    {
        Navigator().OpenForm(game::UIFormId::UIGunShopForm, &Navigator());
        game.Step(3);
        return Form();
    }
    void Select(int heroId, UnlockType kind = UnlockType::Hero)
    {
        // The choice is made by the event alone, without a tap on a list entry. Firing it with
        // another kind also changes the tab.
        GameManager::Event()->Fire(nullptr, game::ItemUnlockEventArgs::Create(heroId, kind, false));
        game.Step(2);
    }
    // Reads the node's own flag, not that of its parents; a null node counts as hidden.
    static bool Shown(const ui::Node* node) { return node != nullptr && node->ActiveSelf(); }
    game::PlayerDataCenter& Player() { return *game::GetPlayerData(); }

    test::TestGame game;
    std::vector<std::string> sent;

private:
    game::AnalyticsEvents::EventSender m_PreviousSender;
};

TEST_F(GunShop, TheHeroPanelOpensOnTheEquippedHeroAndAFreeHeroNeverOffersTheVideo)
{
    UIGunShopForm* form = Open();
    ASSERT_NE(form, nullptr);
    game::ActorShopPanel& panel = *form->HeroPanel();
    const int equipped = Player().GetEquippedHero();
    EXPECT_EQ(panel.SelectedId(), equipped);
    const auto& heroes = panel.HeroList();
    const auto at =
        std::find_if(heroes.begin(), heroes.end(), [&](const auto* h) { return h->GetHeroId() == equipped; });
    ASSERT_NE(at, heroes.end());
    ASSERT_TRUE(panel.Pager()->TargetPosition().has_value());
    // The page number is the hero's position in the list, counted from 0: the third hero is on
    // page 2.
    EXPECT_EQ(panel.Pager()->CurrentPage(), static_cast<int>(at - heroes.begin()));
    const auto& actions = panel.Actions();
    EXPECT_TRUE(Shown(actions.EquippedObject));
    EXPECT_FALSE(Shown(actions.AdObject)) << "a free hero is unlocked on first read";
    EXPECT_FALSE(Shown(actions.LockObject));
    // The mask counts as gone once it has moved off the local origin; its active flag is not
    // looked at.
    EXPECT_TRUE(
        game.StepUntil([&] { return !(form->BackgroundMask()->Transform().LocalPosition() == glm::vec3(0.0f)); }, 120))
        << "the mask goes once the hero is on the showcase";

    // Tapping the selected hero again only refreshes: no new hero shown, nothing reported.
    sent.clear();
    Select(equipped);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), game::AnalyticsEvents::Name::CurHero), 0);
}

TEST_F(GunShop, ABalanceEqualToThePriceIsWhiteAndPaysOneCoinShortIsRedAndPaysNothingAndTheHeroSurvivesARestart)
{
    Player().SetCurLevel(kCoinHeroLevel);
    // One coin below the price of 3000, set before the form opens.
    Player().SetCoin(2999.0f);
    UIGunShopForm* form = Open();
    ASSERT_NE(form, nullptr);
    game::ActorShopPanel& panel = *form->HeroPanel();
    Select(kCoinHero);
    // The list is not cleared after opening, so the opening and the choice of a new hero together
    // report exactly one.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), game::AnalyticsEvents::Name::CurHero), 1);
    const auto& actions = panel.Actions();
    ASSERT_TRUE(Shown(actions.CoinObject));
    EXPECT_EQ(actions.PriceText->Color(), game::ActorShopPanel::PRICE_SHORT);
    // The press is invoked although the price is red, so the refusal has to come from the purchase
    // itself and not from a button that can't be reached.
    actions.CoinButton->OnClick().Invoke();
    game.Step(2);
    EXPECT_FLOAT_EQ(Player().GetCoin(), 2999.0f);
    EXPECT_FALSE(game::GetDataManager<game::DataUnlock>()->IsHeroUnlocked(kCoinHero));

    Player().SetCoin(3000.0f);
    // The hero is not selected again: the open panel has to follow the new balance by itself.
    game.Step(2);
    EXPECT_EQ(actions.PriceText->Color(), glm::vec4(1.0f)) << "equal pays";
    actions.CoinButton->OnClick().Invoke();
    game.Step(3);
    EXPECT_FLOAT_EQ(Player().GetCoin(), 0.0f);
    EXPECT_TRUE(game::GetDataManager<game::DataUnlock>()->IsHeroUnlocked(kCoinHero))
        << "stored even though no unlock pop-up could open";
    // Buying also equips: no separate press is made between the purchase and this check.
    EXPECT_EQ(Player().GetEquippedHero(), kCoinHero);
    EXPECT_TRUE(Shown(actions.EquippedObject));

    // The panel and actions references belong to the form of the first run and must not be used
    // from here on; only form is fetched again.
    game.Restart();
    ASSERT_TRUE(Boot());
    form = Open();
    ASSERT_NE(form, nullptr);
    // Nothing has been selected since the restart, so the hero can only come from the stored
    // progress.
    EXPECT_EQ(form->HeroPanel()->SelectedId(), kCoinHero);
}

TEST_F(GunShop, TheNoAdsOfferShowsOnlyWhileItCanBeBoughtAndGoesAfterThePurchase)
{
    UIGunShopForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(Shown(form->NoAdsGroup())) << "the purchase shop is off unless configured";
    // The first form is closed so that the next opening builds its state with the switch on.
    form->CloseButton()->OnClick().Invoke();
    game.Step(2);

    game::RemoteSwitches::Instance().SetConfigLookup([](std::string_view key, std::string_view fallback) {
        // Only the purchase shop's key is answered with "1"; every other key gets its own fallback
        // and behaves as if not configured.
        return key == game::RemoteSwitches::PURCHASE_SHOP_KEY ? std::string("1") : std::string(fallback);
    });
    form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(Shown(form->NoAdsGroup()));
    // Stands in for the store's answer. The form stays open, so the offer has to vanish from a
    // form already on screen.
    game::NoAdsPurchase::OnPurchaseSuccess();
    game.Step(2);
    EXPECT_FALSE(Shown(form->NoAdsGroup())) << "owned: no second offer";
}

TEST_F(GunShop, DragsSpinOnlyOnTheHeroTabAReleaseResumesTheSpinAndClosingAfterAGunEventStillLeavesForTheMenu)
{
    UIGunShopForm* form = Open();
    ASSERT_NE(form, nullptr);
    game::AutoDragSpin* spin = GameManager::GunModel()->ShopSpin();
    ASSERT_NE(spin, nullptr);
    game::InteractionEventHandler& relay = *form->ShowcaseRelay();
    ui::PointerEventData e;
    // The relay's actions are called directly with an empty pointer event, so no drag distance is
    // involved, only the dragging state.
    relay.ActionDrag(e);
    EXPECT_TRUE(spin->IsDragging());
    relay.ActionPointerUp(e);
    game.Step(24);  // 0.4 s
    EXPECT_TRUE(spin->IsDragging());
    // 36 frames since the release make 0.6 s, just past the 0.5 s wait; the check at 24 frames
    // lies before it.
    game.Step(12);
    EXPECT_FALSE(spin->IsDragging()) << "the spin resumes 0.5 s after the release";

    Select(1, UnlockType::Gun);
    EXPECT_EQ(form->CurrentTab(), UnlockType::Gun);
    relay.ActionDrag(e);
    EXPECT_FALSE(spin->IsDragging()) << "off the hero tab a drag spins nothing";

    std::vector<bool> notices;
    fw::EventComponent& events = *GameManager::Event();
    // Subscribed after the gun event, so that only the notices sent by the close are counted.
    const auto token =
        events.Subscribe<game::NoticeStateEventArgs>([&](const void*, const game::NoticeStateEventArgs& n) {
            if (n.Kind() == game::NoticeType::GunShopEnum) notices.push_back(n.Show());
        });
    form->CloseButton()->OnClick().Invoke();
    game.Step(2);
    // The handler writes to a local vector and has to be removed before the test returns.
    events.Unsubscribe(token);
    EXPECT_EQ(Form(), nullptr);
    EXPECT_EQ(notices.size(), 1u);
}

}  // namespace
