// The purchase road as a player walks it: a tap on a coin shop button, the simulated store's
// answer from its own thread, the grant on the main thread, the saved progress and the shop's
// event, over restarts. The store is scripted per case; the tests tap the shop's widgets.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "game/core/GameManager.h"
#include "game/data/progress/DataManagers.h"
#include "game/data/progress/DataUnlock.h"
#include "game/data/progress/PlayerDataCenter.h"
#include "game/data/tables/DRHero.h"
#include "game/events/PurchaseSuccessEventArgs.h"
#include "game/frame/ui/SplashComponent.h"
#include "game/frame/ui/UIExtension.h"
#include "game/models/DataInstrumen.h"
#include "game/models/DataUIPurchaseShop.h"
#include "game/models/GunData.h"
#include "game/models/RefitGunInfo.h"
#include "game/procedures/ProcedureMenu.h"
#include "game/services/NoAdsPurchase.h"
#include "game/services/RemoteSwitches.h"
#include "game/ui/menu/MainUIController.h"
#include "game/ui/menu/UIShopForm.h"
#include "platform/android/PayKind.h"
#include "platform/framework/base/BaseComponent.h"
#include "platform/framework/base/Log.h"
#include "platform/framework/data/DataTableComponent.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Node.h"
#include "platform/ui/UIRoot.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"

namespace {

using android::PurchaseAnswer;
using game::GameManager;
using game::PurchaseShopType;
using game::UIFormId;

// The tests expect the balance to move by this amount times the number of grants, so a pack
// granted twice shows up as 10000 extra coins instead of 5000.
constexpr float kSmallPackCoins = 5000.0f;
const std::string IN_APP(android::PayKind::InApp);
const std::string SUBS(android::PayKind::Subscription);

// Each test gets its own game, booted to the menu by SetUp. A test scripts the store's answer,
// taps a shop button, lets the frames run through Settle, then compares the granted list, the coin
// balance and the pending purchases. Those three are checked together because the event, the saved
// progress and the open orders can each go wrong alone.
class PurchaseRoad : public ::testing::Test {
protected:
    // The lookup sits in a singleton, not in the game object, so it is set here, before SetUp
    // boots the menu. It answers "1" for the purchase shop key and hands every other key back its
    // fallback.
    PurchaseRoad()
    {
        game::RemoteSwitches::Instance().SetConfigLookup([](std::string_view key, std::string_view fallback) {
            return key == game::RemoteSwitches::PURCHASE_SHOP_KEY ? std::string("1") : std::string(fallback);
        });
    }
    // An empty lookup is put back so that the answer above does not leak into later tests of the
    // same process.
    ~PurchaseRoad() override { game::RemoteSwitches::Instance().SetConfigLookup({}); }
    void SetUp() override { ASSERT_TRUE(Boot()); }

    // Run after every start, since the subscription is made anew each time. It reports trouble by
    // returning false, so callers wrap it in ASSERT_TRUE. The subscription comes last: goods
    // granted while the menu is still coming up are not in the granted list, and a test that cares
    // about them has to subscribe earlier itself.
    bool Boot()
    {
        if (!test::BootToMenu(Game())) return false;
        // The splash covers the menu until the main menu is up.
        if (!Game().StepUntil([] { return GameManager::Splash()->SplashRoot() == nullptr; })) return false;
        granted.clear();
        GameManager::Event()->Subscribe<game::PurchaseSuccessEventArgs>(
            [this](const void*, const game::PurchaseSuccessEventArgs& e) {
                // Kept in the order of arrival, repeats included, so a test can compare both the
                // sequence and the count.
                granted.push_back(e.Product());
                EXPECT_EQ(std::this_thread::get_id(), m_MainThread) << "goods are granted on the main thread";
            });
        return true;
    }
    // A quit, then the game starts again on the same data folder.
    bool Restart(bool withOutAds = false)
    {
        Game().Restart();
        // The switch is set between the restart and the boot, so it already holds while the menu
        // comes up. A plain Restart() writes false here.
        Game().App().Framework().Get<fw::BaseComponent>()->SetWithOutAds(withOutAds);
        return Boot();
    }
    game::MainUIController& Navigator()
    {
        return test::Procedures(Game()).GetProcedure<game::ProcedureMenu>()->MainUI();
    }
    // Null when the shop is not open, which the tests use to check whether a purchase closed it.
    game::UIShopForm* Shop() const
    {
        return dynamic_cast<game::UIShopForm*>(game::UIExtension::GetUGuiForm(GameManager::UI(), UIFormId::UIShopForm));
    }
    // Goes through the navigator, as the menu does, and gives the form two frames to appear. The
    // result can be null, so callers assert on it before use.
    game::UIShopForm* OpenShop()
    {
        Navigator().OpenCoinShop("test");
        Game().Step(2);
        return Shop();
    }
    // A finger on the widget's centre, as the window's touches come, then frames until the store's
    // worker has answered and the answer has been drained.
    bool Tap(ui::Button* button)
    {
        if (!TapOnly(button)) return false;
        Settle();
        return true;
    }
    // Sends the touch but runs no frames, for tests that must look at the game between the tap and
    // the end of the grant. A null button gives false without a failure of its own, so the caller
    // has to assert on the result.
    bool TapOnly(ui::Button* button)
    {
        if (button == nullptr) return false;
        const ui::Node& root = Game().App().UIRoot().RootNode();
        std::string path;
        // The event system takes a path of names, so this climbs from the button to the root and
        // puts each parent in front. A button C inside B inside A, with A directly under the root,
        // gives "A/B/C"; the root itself is left out.
        for (const ui::Node* n = &button->GetNode(); n != nullptr && n != &root; n = n->Parent())
            path = n->Name() + (path.empty() ? "" : "/" + path);
        ui::EventSystem& events = Game().App().UIRoot().Events();
        if (events.Tap(path)) return true;
        // The tap did not reach the button. A raycast at the same point finds the node that took
        // it, and its full path goes into the failure message; with no hit that part of the
        // message stays empty.
        const auto point = events.ScreenPointOf(path);
        const auto hit = point ? events.Raycast(*point) : std::nullopt;
        std::string over;
        for (const ui::Node* n = hit && hit->Node ? hit->Node : nullptr; n != nullptr; n = n->Parent())
            over = n->Name() + "/" + over;
        ADD_FAILURE() << "the tap on " << path << " landed on " << over;
        return false;
    }
    // The order matters. The first frame lets the game handle the tap, WaitIdle then blocks until
    // the store's thread is done, and the last three frames let the main thread take the answer.
    // Checks made before those last frames could run ahead of the grant.
    void Settle()
    {
        Game().Step(1);
        EXPECT_TRUE(Game().Android().WaitIdle());
        Game().Step(3);
    }
    // Plays a store report that does not come from a scripted answer: late, or never asked for.
    // The arguments go in the order kind, then order, where the tests pass the row's product type
    // as the order.
    void StoreSays(std::string_view callback, const std::string& kind, const std::string& order)
    {
        Game().Android().SendToGame(std::string(callback), {kind, order});
        Settle();
    }
    // The list covers earlier calls too, so the tests take its size first and look only at what
    // was added after that.
    std::vector<android::CallRecord> PurchaseCalls() { return Game().Android().Log().Calls("purchase"); }
    game::PlayerDataCenter& Player() { return *game::GetPlayerData(); }
    game::DataUIPurchaseShop& Purchases() { return *game::GetDataManager<game::DataUIPurchaseShop>(); }
    // A product with no row makes at() throw, which fails the test instead of handing out a bad
    // reference.
    const game::DRPurchaseShop& Row(PurchaseShopType type) { return *Purchases().PurchaseShopConfigDic().at(type); }

    test::TestGame& Game() { return *m_Game; }
    // A new player: a fresh data folder.
    bool Fresh()
    {
        // The old game is gone before the new one is built, so two never run side by side.
        m_Game.reset();
        m_Game.emplace();
        return Boot();
    }

    // Optional so that Fresh can destroy and rebuild the game within one test; in_place gives it a
    // value from the start, which Game() relies on when it dereferences without a check.
    std::optional<test::TestGame> m_Game{std::in_place};
    // Emptied by Boot, so after a restart it holds only what was granted since.
    std::vector<PurchaseShopType> granted;

private:
    // Taken while the fixture is built, on the thread that later runs the test body and steps the
    // game.
    std::thread::id m_MainThread = std::this_thread::get_id();
};

// A tap opens a pending purchase, and a success is worth something only if it finds one. With the
// same success twice, the first report uses up the single pending entry and grants 5000 coins; the
// second finds nothing pending and leaves only a warning.
TEST_F(PurchaseRoad, ATapOnTheSmallPackGoesToTheStoreOnceAndOnlyAConfirmedPendingPaymentGrantsIt)
{
    struct Case {
        const char* name;
        PurchaseAnswer answer;
        // Also the number of store calls expected, since even a second tap with the first still
        // unanswered goes to the store.
        int taps;
        // A report the store sends by itself after the taps, with this kind (none when empty).
        const char* unsolicitedKind;
        int grants;
        // A failure closes its purchase just as a success does, so only unanswered taps stay
        // behind: two taps with no answer leave two entries.
        std::size_t pendingLeft;
    };
    const std::vector<Case> cases{
        {"success", PurchaseAnswer::Success, 1, nullptr, 1, 0},
        {"failure", PurchaseAnswer::Failure, 1, nullptr, 0, 0},
        {"no answer, tapped twice", PurchaseAnswer::NoAnswer, 2, nullptr, 0, 2},
        {"the same success twice", PurchaseAnswer::Twice, 1, nullptr, 1, 0},
        {"a success never asked for, in-app", PurchaseAnswer::NoAnswer, 0, "inapp", 0, 0},
        {"a success never asked for, subscription", PurchaseAnswer::NoAnswer, 0, "subs", 0, 0},
        {"a success never asked for, no kind", PurchaseAnswer::NoAnswer, 0, "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Fresh());
        const game::DRPurchaseShop& row = Row(PurchaseShopType::SmallCoinGift);
        // Cleared after the boot, so the warning counted at the end can only come from this case.
        Game().Log().Reset();
        // Set after Fresh, because the scripted answer belongs to the game object that Fresh has
        // just replaced.
        Game().Android().SetPurchaseAnswer(c.answer);
        game::UIShopForm* shop = OpenShop();
        ASSERT_NE(shop, nullptr);
        const float before = Player().GetCoin();
        const std::size_t callsBefore = PurchaseCalls().size();
        for (int i = 0; i < c.taps; ++i) ASSERT_TRUE(Tap(shop->PackButton(PurchaseShopType::SmallCoinGift)));
        if (c.unsolicitedKind != nullptr) {
            // A null pointer sends no report at all, while a word other than "inapp" or "subs"
            // sends one with an empty kind.
            const std::string kind = std::string_view(c.unsolicitedKind) == "inapp"  ? IN_APP
                                     : std::string_view(c.unsolicitedKind) == "subs" ? SUBS
                                                                                     : std::string();
            StoreSays("On_PaySuccess", kind, row.ProductType());
        }
        const auto calls = PurchaseCalls();
        ASSERT_EQ(calls.size(), callsBefore + c.taps) << "one store call a tap";
        for (std::size_t i = callsBefore; i < calls.size(); ++i) {
            // The product type sent here is the same string the store reports later hand back as
            // the order, which is how an answer finds its purchase.
            EXPECT_EQ(calls[i].Args, (std::vector<std::string>{row.Sku(), row.ProductType(), "0.99", "0"}));
        }
        Game().Step(2);
        EXPECT_EQ(granted.size(), static_cast<std::size_t>(c.grants));
        EXPECT_FLOAT_EQ(Player().GetCoin(), before + kSmallPackCoins * static_cast<float>(c.grants));
        EXPECT_EQ(Purchases().PendingPurchases().size(), c.pendingLeft);
        EXPECT_NE(Shop(), nullptr) << "the shop stays open";
        if (c.answer == PurchaseAnswer::Twice) {
            EXPECT_EQ(Game().Log().Count(fw::LogLevel::Warning, "no such purchase is in progress"), 1U)
                << "the replay is one log line";
        }
    }
}

TEST_F(PurchaseRoad, APaymentConfirmedAfterARestartIsGrantedOnceWithNoCoinBarAndNotAgainAfterTheNext)
{
    Game().Android().SetPurchaseAnswer(PurchaseAnswer::NoAnswer);
    game::UIShopForm* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    const float before = Player().GetCoin();
    ASSERT_TRUE(Tap(shop->PackButton(PurchaseShopType::SmallCoinGift)));
    // Copied into a string before the restart, so it does not depend on the row still being there
    // afterwards.
    const std::string order = Row(PurchaseShopType::SmallCoinGift).ProductType();

    // The store confirms while the game starts again: the answer comes as soon as the game can
    // hear it, before the menu is up.
    const auto listenersSet = [&] {
        std::size_t set = 0;
        // Adds one for each call whose first argument is "set"; other uses of setGameListener are
        // not counted.
        for (const auto& call : Game().Android().Log().Calls("setGameListener")) set += call.Args.at(0) == "set";
        return set;
    };
    // The first boot has already set listeners, so the wait below looks for a rise above this
    // count, not for any listener at all.
    const std::size_t listenersBefore = listenersSet();
    // The fixture's own Restart would run on to the menu and subscribe only then, too late to see
    // this grant. So the game is restarted directly and the handler added before the first frame.
    Game().Restart();
    granted.clear();
    GameManager::Event()->Subscribe<game::PurchaseSuccessEventArgs>(
        [this](const void*, const game::PurchaseSuccessEventArgs& e) { granted.push_back(e.Product()); });
    ASSERT_TRUE(Game().StepUntil([&] { return listenersSet() > listenersBefore; }));
    // Shows that the answer really arrives before the coin bar exists, so the grant cannot lean on
    // that form.
    EXPECT_FALSE(game::UIExtension::HasUIForm(GameManager::UI(), UIFormId::UITopCoinForm));
    Game().Android().SendToGame("On_PaySuccess", {IN_APP, order});
    ASSERT_TRUE(Game().Android().WaitIdle());
    ASSERT_TRUE(test::BootToMenu(Game()));
    ASSERT_TRUE(Game().StepUntil([] { return GameManager::Splash()->SplashRoot() == nullptr; }));
    EXPECT_EQ(granted, std::vector<PurchaseShopType>{PurchaseShopType::SmallCoinGift});
    EXPECT_FLOAT_EQ(Player().GetCoin(), before + kSmallPackCoins);

    // Boot subscribes after the menu is up, so an empty granted list alone would not rule out a
    // second grant during the start. The balance and the pending list cover that gap.
    ASSERT_TRUE(Restart());
    Game().Step(3);
    EXPECT_TRUE(granted.empty());
    EXPECT_FLOAT_EQ(Player().GetCoin(), before + kSmallPackCoins);
    EXPECT_TRUE(Purchases().PendingPurchases().empty());
}

TEST_F(PurchaseRoad, APacksGrantIsSavedAtOnceSoAGameKilledInTheNextFrameOrQuitWithCoinsFlyingKeepsItOnce)
{
    Game().Android().SetPurchaseAnswer(PurchaseAnswer::Success);
    game::UIShopForm* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    const float before = Player().GetCoin();
    // TapOnly, since the three frames that Tap runs after the answer would carry the game past the
    // moment under test. StepUntil stops as soon as the grant is seen.
    ASSERT_TRUE(TapOnly(shop->PackButton(PurchaseShopType::SmallCoinGift)));
    Game().Step(1);
    ASSERT_TRUE(Game().Android().WaitIdle());
    ASSERT_TRUE(Game().StepUntil([&] { return !granted.empty(); }, 10));
    EXPECT_FLOAT_EQ(Player().GetCoin(), before + kSmallPackCoins) << "credited whole, the coins still in the air";

    // What is on disk now is what a kill in the next frame would leave.
    const std::filesystem::path kept =
        Game().DataDir().parent_path() / (Game().DataDir().filename().string() + ".kept");
    // A copy left by an earlier run has to go first: without an overwrite option, copying onto
    // existing files is an error.
    std::filesystem::remove_all(kept);
    std::filesystem::copy(Game().DataDir(), kept, std::filesystem::copy_options::recursive);
    // The folder is swapped as part of the restart, so the next boot reads the copy made right
    // after the grant and not what the quit itself may have saved.
    Game().Restart([&] {
        std::filesystem::remove_all(Game().DataDir());
        std::filesystem::rename(kept, Game().DataDir());
    });
    ASSERT_TRUE(Boot());
    EXPECT_FLOAT_EQ(Player().GetCoin(), before + kSmallPackCoins);
    EXPECT_TRUE(Purchases().PendingPurchases().empty());

    // A quit while a pack's coins fly keeps it once too.
    shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(TapOnly(shop->PackButton(PurchaseShopType::SmallCoinGift)));
    Game().Step(1);
    ASSERT_TRUE(Game().Android().WaitIdle());
    ASSERT_TRUE(Game().StepUntil([&] { return !granted.empty(); }, 10));
    ASSERT_TRUE(Restart());
    // Two packs by now, 2 x 5000 above the starting balance. The second restart below shows that
    // loading does not credit the flying coins again.
    EXPECT_FLOAT_EQ(Player().GetCoin(), before + 2.0f * kSmallPackCoins);
    ASSERT_TRUE(Restart());
    EXPECT_FLOAT_EQ(Player().GetCoin(), before + 2.0f * kSmallPackCoins);
}

TEST_F(PurchaseRoad, TheUnlockProductsGrantThroughTheRoad)
{
    Game().Android().SetPurchaseAnswer(PurchaseAnswer::Success);
    const auto everyGunUnlocked = [] {
        for (const game::GunData* gun : game::GetDataManager<game::DataInstrumen>()->GetAllGunData()) {
            if (!gun->GetRefitGunInfo().IsGunUnlocked()) return false;
        }
        return true;
    };
    const auto everyHeroUnlocked = [] {
        for (const game::DRHero* hero : GameManager::DataTable()->GetDataTable<game::DRHero>()->GetAllDataRows()) {
            if (!game::GetDataManager<game::DataUnlock>()->IsHeroUnlocked(hero->Id())) return false;
        }
        return true;
    };
    // Without these two checks the test would prove nothing for a player who owned everything from
    // the start.
    ASSERT_FALSE(everyGunUnlocked());
    ASSERT_FALSE(everyHeroUnlocked());

    game::UIShopForm* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    // Skins are bought first because buying all guns closes the shop, and the form pointer could
    // not be used for a second tap after that.
    ASSERT_TRUE(Tap(shop->AllSkinButton()));
    EXPECT_TRUE(everyHeroUnlocked());
    EXPECT_FALSE(everyGunUnlocked());
    ASSERT_NE(Shop(), nullptr);
    ASSERT_TRUE(Tap(shop->AllGunsButton()));
    EXPECT_TRUE(everyGunUnlocked());
    EXPECT_EQ(Shop(), nullptr) << "all guns bought closes the shop";
    EXPECT_EQ(granted,
              (std::vector<PurchaseShopType>{PurchaseShopType::UnlockAllSkin, PurchaseShopType::UnlockAllGun}));
    ASSERT_TRUE(Restart());
    EXPECT_TRUE(everyGunUnlocked());
    EXPECT_TRUE(everyHeroUnlocked());
}

TEST_F(PurchaseRoad, BuyingEverythingUnlocksGunsAndHeroesAndLeavesTheShopOpen)
{
    Game().Android().SetPurchaseAnswer(PurchaseAnswer::Success);
    game::UIShopForm* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(Tap(shop->EverythingButton()));
    // The bundle raises one event with its own product, not one for guns and another for heroes.
    EXPECT_EQ(granted, std::vector<PurchaseShopType>{PurchaseShopType::BuyEverything});
    for (const game::GunData* gun : game::GetDataManager<game::DataInstrumen>()->GetAllGunData()) {
        EXPECT_TRUE(gun->GetRefitGunInfo().IsGunUnlocked()) << gun->GetGunId();
    }
    for (const game::DRHero* hero : GameManager::DataTable()->GetDataTable<game::DRHero>()->GetAllDataRows()) {
        EXPECT_TRUE(game::GetDataManager<game::DataUnlock>()->IsHeroUnlocked(hero->Id())) << hero->Id();
    }
    EXPECT_NE(Shop(), nullptr);
}

TEST_F(PurchaseRoad, NoAdsBoughtSetsTheFlagAndTakesItsButtonAwayWhoseLateTapStartsNothing)
{
    Game().Android().SetPurchaseAnswer(PurchaseAnswer::Success);
    game::UIShopForm* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    ui::Button* noAds = shop->NoAdsButton();
    ASSERT_TRUE(noAds->GetNode().ActiveSelf());
    ASSERT_TRUE(Tap(noAds));
    EXPECT_TRUE(Player().GetIsNoAds());
    EXPECT_EQ(granted, std::vector<PurchaseShopType>{PurchaseShopType::NoADS});
    EXPECT_FALSE(noAds->GetNode().ActiveSelf()) << "the product is owned";
    const std::size_t calls = PurchaseCalls().size();
    // A touch could not land on a hidden button, so the click handler is called directly. The
    // refusal therefore has to come from the handler and not from the hit test.
    noAds->OnClick().Invoke();
    Game().Step(2);
    EXPECT_EQ(PurchaseCalls().size(), calls) << "a tap on the hidden button buys nothing";

    Game().Step(2);
    shop->Close();
    // Two frames let the close finish, so the next OpenShop shows a newly opened form.
    Game().Step(2);
    shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(shop->NoAdsButton()->GetNode().ActiveSelf()) << "not offered again at the next open";
}

TEST_F(PurchaseRoad, WithTheWithoutAdsSwitchOnAPackStillWaitsForTheStore)
{
    // SetUp has already booted with the switch off, so a restart is needed to turn it on.
    ASSERT_TRUE(Restart(/*withOutAds=*/true));
    Game().Android().SetPurchaseAnswer(PurchaseAnswer::NoAnswer);
    game::UIShopForm* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    const float before = Player().GetCoin();
    ASSERT_TRUE(Tap(shop->PackButton(PurchaseShopType::SmallCoinGift)));
    EXPECT_TRUE(granted.empty()) << "nothing is granted before the store answers";
    EXPECT_FLOAT_EQ(Player().GetCoin(), before);
    // The same purchase is then granted by the late report, which shows that it was kept waiting
    // and not dropped.
    StoreSays("On_PaySuccess", IN_APP, Row(PurchaseShopType::SmallCoinGift).ProductType());
    EXPECT_EQ(granted, std::vector<PurchaseShopType>{PurchaseShopType::SmallCoinGift});
    EXPECT_FLOAT_EQ(Player().GetCoin(), before + kSmallPackCoins);
}

}  // namespace
