// The purchase forms over the booted game, with the simulated Android side: the coin shop's
// buttons start one store purchase each, a finished purchase reaches every open form, and the gun
// and part offers lay themselves out by the rule, the balance and the purchase shop switch.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/GameManager.h"
#include "game/data/progress/DataManagers.h"
#include "game/data/progress/DataUnlock.h"
#include "game/data/progress/PlayerDataCenter.h"
#include "game/events/CoinChangedEventArgs.h"
#include "game/frame/ui/UIExtension.h"
#include "game/models/DataUIPurchaseShop.h"
#include "game/procedures/ProcedureMenu.h"
#include "game/services/RemoteSwitches.h"
#include "game/ui/menu/MainUIController.h"
#include "game/ui/menu/UIBuyComForm.h"
#include "game/ui/menu/UIBuyGunForm.h"
#include "game/ui/menu/UINewBuyGunForm.h"
#include "game/ui/menu/UIShopForm.h"
#include "platform/android/Bridge.h"
#include "platform/android/SimulatedBackend.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"

namespace {

using game::GameManager;
using game::PurchaseShopType;
using game::UIFormId;

constexpr int kGun3 = 3;  // 600 coins from level 6
constexpr int kGun3Level = 6;
constexpr int kLightStock = 2002;  // 300 coins

// The switch lookup and the simulated Android backend are installed in the constructor, before
// SetUp boots the game, so the boot already sees both. Tests then open forms through the navigator
// and act on them with Press, Grant or Coins, each of which steps the game twice to let the forms
// react before they are read.
class Purchases : public ::testing::Test {
protected:
    explicit Purchases(bool shopOn = false)
    {
        if (shopOn) {
            // Answers "1" for the purchase shop key alone; every other key gets the fallback its
            // caller passed in.
            game::RemoteSwitches::Instance().SetConfigLookup([](std::string_view key, std::string_view fallback) {
                return key == game::RemoteSwitches::PURCHASE_SHOP_KEY ? std::string("1") : std::string(fallback);
            });
        }
        auto backend = std::make_shared<android::SimulatedBackend>();
        // The plain pointer is taken before the move, which leaves `backend` empty. The bridge
        // owns the object from then on, and this pointer only reads its call log.
        m_Android = backend.get();
        m_Previous = android::Bridge::Install(std::move(backend));
    }
    ~Purchases() override
    {
        // Runs before the `game` member is destroyed, so the game shuts down with the earlier
        // backend back in place and m_Android must not be used from here on.
        android::Bridge::Install(m_Previous);
        game::RemoteSwitches::Instance().SetConfigLookup({});
    }
    void SetUp() override { ASSERT_TRUE(test::BootToMenu(game)); }
    // The gun offer id opens the buy form whatever the purchase shop switch says, so that its
    // layout without a shop can be seen; each boot sets the game's own rule again.
    static void GunOfferIsTheBuyForm()
    {
        // Call it in the test body, after SetUp has booted the game and before the offer is
        // opened: an earlier call would be replaced by the boot.
        game::UIExtension::SetFormVariant(UIFormId::UINewBuyGunForm, "UIBuyGunForm", [] { return true; });
    }

    game::MainUIController& Navigator() { return test::Procedures(game).GetProcedure<game::ProcedureMenu>()->MainUI(); }
    template <class T>
    T* Form(UIFormId id) const
    {
        // The cast matters for the gun offer's id, under which either of two form classes can be
        // open. The wrong one gives null, just as a closed form does.
        return dynamic_cast<T*>(game::UIExtension::GetUGuiForm(GameManager::UI(), id));
    }
    void Press(ui::Button* button)
    {
        ASSERT_NE(button, nullptr);
        // Runs the click handlers directly, with no pointer position or hit test, so it does not
        // show that a player could reach the button.
        button->OnClick().Invoke();
        game.Step(2);
    }
    void Grant(PurchaseShopType product)
    {
        // Reports the success straight to the data manager, as if the store had finished, so no
        // button press or purchase call is needed first.
        game::GetDataManager<game::DataUIPurchaseShop>()->PurchaseSuccess(product);
        game.Step(2);
    }
    void Coins(float balance)
    {
        // The balance is set before the event fires, since the event does not carry the new amount
        // and a listener has to read it from the player data.
        Player().SetCoin(balance);
        GameManager::Event()->Fire(nullptr, game::CoinChangedEventArgs::Create(true));
        game.Step(2);
    }
    game::PlayerDataCenter& Player() { return *game::GetPlayerData(); }
    // Returns a new list at each call, so a count taken before a press can be compared with one
    // taken after it.
    std::vector<android::CallRecord> PurchaseCalls() const { return m_Android->Log().Calls("purchase"); }

    // The member shares its name with the namespace. That works because a name in front of :: is
    // looked up only among namespaces and types, so game::X still means the namespace.
    test::TestGame game;

private:
    android::SimulatedBackend* m_Android = nullptr;
    std::shared_ptr<android::Backend> m_Previous;
};

TEST_F(Purchases, TheCoinShopShowsItsPacksAndEachButtonStartsOneStorePurchaseOfItsOwnProduct)
{
    Navigator().OpenForm(UIFormId::UIShopForm, &Navigator());
    game.Step(2);
    auto* shop = Form<game::UIShopForm>(UIFormId::UIShopForm);
    ASSERT_NE(shop, nullptr);
    const auto& purchases = *game::GetDataManager<game::DataUIPurchaseShop>();
    // Looks for the amount inside the text, which may hold more than the number; the prices below
    // must match in full.
    EXPECT_NE(shop->PackCount(PurchaseShopType::SmallCoinGift)->GetText().find("5000"), std::string::npos)
        << shop->PackCount(PurchaseShopType::SmallCoinGift)->GetText();
    EXPECT_EQ(shop->PackPrice(PurchaseShopType::SmallCoinGift)->GetText(),
              purchases.GetPrice(PurchaseShopType::SmallCoinGift));
    EXPECT_EQ(shop->AllGunsPrice()->GetText(), purchases.GetPrice(PurchaseShopType::UnlockAllGun));
    EXPECT_EQ(shop->EverythingPrice()->GetText(), purchases.GetPrice(PurchaseShopType::BuyEverything));

    struct Case {
        // A function rather than a pointer, so the button is looked up at the moment it is
        // pressed.
        std::function<ui::Button*()> button;
        PurchaseShopType product;
    };
    const std::vector<Case> cases{
        {[&] { return shop->PackButton(PurchaseShopType::SmallCoinGift); }, PurchaseShopType::SmallCoinGift},
        {[&] { return shop->PackButton(PurchaseShopType::BigCoinGift); }, PurchaseShopType::BigCoinGift},
        {[&] { return shop->AllSkinButton(); }, PurchaseShopType::UnlockAllSkin},
        {[&] { return shop->EverythingButton(); }, PurchaseShopType::BuyEverything},
    };
    for (const Case& c : cases) {
        // Counted afresh for each button, so every press must add exactly one call, and the last
        // call is the one it made.
        const std::size_t before = PurchaseCalls().size();
        Press(c.button());
        const auto calls = PurchaseCalls();
        ASSERT_EQ(calls.size(), before + 1) << static_cast<int>(c.product);
        // A product with no config row makes at() throw, which fails the test instead of comparing
        // against nothing.
        const auto& row = *purchases.PurchaseShopConfigDic().at(c.product);
        EXPECT_EQ(calls.back().Args.at(0), row.Sku());
        EXPECT_EQ(calls.back().Args.at(1), row.ProductType());
    }
    EXPECT_NE(Form<game::UIShopForm>(UIFormId::UIShopForm), nullptr) << "starting a purchase leaves the shop open";
}

TEST_F(Purchases, AnAllGunsSuccessClosesEveryOpenPurchaseFormAndTheOtherProductsLeaveThemOpen)
{
    GunOfferIsTheBuyForm();
    Player().SetCurLevel(kGun3Level);
    Navigator().OpenForm(UIFormId::UIShopForm, &Navigator());
    Navigator().OpenForm(UIFormId::UINewBuyGunForm, std::vector<std::any>{kGun3, &Navigator()});
    game.Step(2);
    ASSERT_NE(Form<game::UIShopForm>(UIFormId::UIShopForm), nullptr);
    ASSERT_NE(Form<game::UIBuyGunForm>(UIFormId::UINewBuyGunForm), nullptr);
    for (const PurchaseShopType product :
         {PurchaseShopType::UnlockAllSkin, PurchaseShopType::BuyEverything, PurchaseShopType::NoADS}) {
        Grant(product);
        EXPECT_NE(Form<game::UIShopForm>(UIFormId::UIShopForm), nullptr) << static_cast<int>(product);
        EXPECT_NE(Form<game::UIBuyGunForm>(UIFormId::UINewBuyGunForm), nullptr) << static_cast<int>(product);
    }
    // Has to come last, as it closes both forms that the loop above needs open.
    Grant(PurchaseShopType::UnlockAllGun);
    EXPECT_EQ(Form<game::UIShopForm>(UIFormId::UIShopForm), nullptr);
    EXPECT_EQ(Form<game::UIBuyGunForm>(UIFormId::UINewBuyGunForm), nullptr);
    EXPECT_FALSE(Navigator().IsFormOpen(UIFormId::UIShopForm)) << "the navigator opens it again next time";
}

// The gun offer's layout: which of its groups show for a coin gun by balance and purchase shop.
struct Layout {
    const char* name;
    bool shopOn;
    int level;
    float coins;
    // The last five are compared only when `buy` is true, and `genuine` only with the shop on as
    // well. Elsewhere their values in the table are not checked.
    bool buy, coinBuy, adsClaim, genuine, hasPurchase, noPurchase;
};

class GunOffer : public Purchases, public ::testing::WithParamInterface<Layout> {
protected:
    // The parameter is set before the fixture is constructed, so it can be read here, in time for
    // the base to turn the switch on before the boot.
    GunOffer() : Purchases(GetParam().shopOn) {}
};

TEST_P(GunOffer, ShowsTheGroupsOfItsRuleBalanceAndShop)
{
    const Layout& c = GetParam();
    GunOfferIsTheBuyForm();
    // Level and balance go in before the offer opens, so the first layout is the one tested and no
    // coin event is needed.
    Player().SetCurLevel(c.level);
    Player().SetCoin(c.coins);
    Navigator().OpenForm(UIFormId::UINewBuyGunForm, std::vector<std::any>{kGun3, &Navigator()});
    game.Step(2);
    auto* offer = Form<game::UIBuyGunForm>(UIFormId::UINewBuyGunForm);
    ASSERT_NE(offer, nullptr);
    const auto w = offer->Widgets();
    EXPECT_EQ(w.Buy->ActiveSelf(), c.buy);
    EXPECT_FALSE(w.AdsBuy->ActiveSelf()) << "a coin gun offers no video";
    if (c.buy) {
        EXPECT_EQ(w.CoinBuy->ActiveSelf(), c.coinBuy);
        EXPECT_EQ(w.AdsClaimCoin->ActiveSelf(), c.adsClaim);
        EXPECT_EQ(w.HasPurchase->ActiveSelf(), c.hasPurchase);
        EXPECT_EQ(w.NoPurchase->ActiveSelf(), c.noPurchase);
        if (c.shopOn) {
            EXPECT_EQ(offer->Genuine()->ActiveSelf(), c.genuine);
        }
    }
    EXPECT_EQ(w.Name->GetText(), "Marksman");
}

// Gun 3 costs 600 from level 6. At 599 coins the coin button is hidden, at 600 it shows, with or
// without the shop. The last row has 5000 coins but level 1, so only the level can be hiding the
// buy group.
INSTANTIATE_TEST_SUITE_P(
    Layouts, GunOffer,
    ::testing::Values(Layout{"ShortNoShop", false, kGun3Level, 599.0f, true, false, false, false, false, true},
                      Layout{"AffordNoShop", false, kGun3Level, 600.0f, true, true, true, false, false, false},
                      Layout{"ShortWithShop", true, kGun3Level, 599.0f, true, false, false, true, true, false},
                      Layout{"AffordWithShop", true, kGun3Level, 600.0f, true, true, true, false, true, false},
                      Layout{"LevelLocked", false, 1, 5000.0f, false, false, false, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// GunOfferIsTheBuyForm is not called here, because the game's own choice between the two forms is
// what is tested.
TEST_F(Purchases, TheGunOfferIdOpensTheBuyFormOnlyWhileThePurchaseShopIsOnAtThatOpenElseThePlainOffer)
{
    Player().SetCurLevel(kGun3Level);
    Player().SetCoin(599.0f);
    const auto openOffer = [&] {
        Navigator().OpenForm(UIFormId::UINewBuyGunForm, std::vector<std::any>{kGun3, &Navigator()});
        game.Step(2);
        return game::UIExtension::GetUGuiForm(GameManager::UI(), UIFormId::UINewBuyGunForm);
    };
    game::UGuiForm* plain = openOffer();
    ASSERT_NE(dynamic_cast<game::UINewBuyGunForm*>(plain), nullptr) << "no purchase shop: the plain offer";
    plain->Close();
    game.Step(2);

    // Changed while the game runs, after one offer has opened and closed, so the choice must be
    // made at each open and not once at boot.
    game::RemoteSwitches::Instance().SetConfigLookup([](std::string_view key, std::string_view fallback) {
        return key == game::RemoteSwitches::PURCHASE_SHOP_KEY ? std::string("1") : std::string(fallback);
    });
    auto* withShop = dynamic_cast<game::UIBuyGunForm*>(openOffer());
    ASSERT_NE(withShop, nullptr);
    EXPECT_TRUE(withShop->HasPurchaseShop());
    EXPECT_TRUE(withShop->Widgets().HasPurchase->ActiveSelf());
    EXPECT_TRUE(withShop->Genuine()->ActiveSelf()) << "short of coins: the coin packs";
    EXPECT_EQ(openOffer(), withShop) << "one offer open at a time, of either kind";
    withShop->Close();
    game.Step(2);
    EXPECT_FALSE(Navigator().IsFormOpen(UIFormId::UINewBuyGunForm));

    game::RemoteSwitches::Instance().SetConfigLookup({});
    // The same object as the first plain offer, so a closed form is kept and used again. The
    // pointer is only compared here, not followed.
    EXPECT_EQ(openOffer(), plain) << "the switch off again: the plain offer";
}

TEST_F(Purchases, CoinsEarnedWhileTheGunOfferIsOpenSwitchItToTheCoinBuyWhichSpendsOnceAndUnlocksTheGun)
{
    GunOfferIsTheBuyForm();
    Player().SetCurLevel(kGun3Level);
    Player().SetCoin(599.0f);
    Navigator().OpenForm(UIFormId::UINewBuyGunForm, std::vector<std::any>{kGun3, &Navigator()});
    game.Step(2);
    auto* offer = Form<game::UIBuyGunForm>(UIFormId::UINewBuyGunForm);
    ASSERT_NE(offer, nullptr);
    EXPECT_FALSE(offer->Widgets().CoinBuy->ActiveSelf());
    // One coin more, 599 to 600, must bring up the coin button on the offer already open, without
    // opening it again.
    Coins(600.0f);
    ASSERT_TRUE(offer->Widgets().CoinBuy->ActiveSelf());
    Press(offer->Widgets().CoinBuyButton);
    // The whole price has gone, 600 - 600 = 0, in a single press.
    EXPECT_FLOAT_EQ(Player().GetCoin(), 0.0f);
    EXPECT_TRUE(game::GetDataManager<game::DataUnlock>()->IsGunUnlocked(kGun3));
    EXPECT_EQ(Form<game::UIBuyGunForm>(UIFormId::UINewBuyGunForm), nullptr);
}

TEST_F(Purchases, ThePartOfferClosesItselfOnceThePartIsAffordable)
{
    Player().SetCoin(100.0f);
    Navigator().OpenForm(UIFormId::UIBuyComForm, std::vector<std::any>{kLightStock, &Navigator()});
    game.Step(2);
    auto* offer = Form<game::UIBuyComForm>(UIFormId::UIBuyComForm);
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->NoPurchase()->ActiveSelf());
    EXPECT_TRUE(offer->NoPurchaseAdsClaimCoin()->ActiveSelf());
    Coins(299.0f);
    EXPECT_NE(Form<game::UIBuyComForm>(UIFormId::UIBuyComForm), nullptr);
    // The boundary includes the price itself: at 299 the offer stays, at 300 it closes with no
    // button pressed. The navigator must also count it as closed, or it could not tell that the
    // offer may open again.
    Coins(300.0f);
    EXPECT_EQ(Form<game::UIBuyComForm>(UIFormId::UIBuyComForm), nullptr);
    EXPECT_FALSE(Navigator().IsFormOpen(UIFormId::UIBuyComForm));
}

}  // namespace
