/*
 * Drives the shop model through buying, success and failure reports and restarts, against a
 * simulated Android backend that only records the calls. The fixture boots one set of tables and
 * subscribes to the purchase and fly-coin events. The handlers do their work when Deliver()
 * updates the event component, so a test buys, reports, delivers, and only then reads m_Bought and
 * m_Coins. A subscription belongs to one run, so Listen() is needed again after a Reboot that is
 * followed by a report.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/progress/PlayerDataCenter.h"
#include "game/events/FlyCoinEventArgs.h"
#include "game/events/PurchaseSuccessEventArgs.h"
#include "game/models/DataUIPurchaseShop.h"
#include "platform/android/Bridge.h"
#include "platform/android/SimulatedBackend.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/framework/base/LogCapture.h"
#include "tests/game/models/ArmsFixture.h"

namespace game::testing {
namespace {

using P = PurchaseShopType;

class PurchaseShopTest : public ArmsFixture {
protected:
    void SetUp() override
    {
        ArmsFixture::SetUp();
        m_Android = std::make_shared<android::SimulatedBackend>();
        // The backend is in place before Boot, so whatever the booted models send through the
        // bridge lands in its log.
        android::Bridge::Install(m_Android);
        ArmsTables tables;
        for (int id = 101; id <= 108; ++id) {
            // Guns 101 to 103 are free and 104 to 108 need an ad, so a fresh run owns three of
            // eight, the count the unlock tests start from.
            tables.guns.push_back({.id = id, .unlock = id <= 103 ? CostType::None : CostType::ShowAds});
        }
        // The rows are tab-separated and their empty columns count: dropping a tab would shift
        // each value after it.
        tables.heroes =
            "\t1\t\t1\tskin\tHero\t10\t0.25\t0.2\thero\ticon\t0\t0\t1\n"
            "\t2\t\t2\tskin\tHero\t10\t0.25\t0.2\thero\ticon\t1\t0\t2\n"
            "\t3\t\t3\tskin\tHero\t10\t0.25\t0.2\thero\ticon\t2\t900\t3\n";
        tables.products = {
            {.id = 1, .productType = "coins_small", .sku = "sku.small", .price = 0.99f, .coins = 500},
            {.id = 2, .productType = "coins_middle", .sku = "sku.middle", .price = 4.99f, .coins = 2000},
            {.id = 3, .productType = "coins_big", .sku = "sku.big", .price = 9.99f, .coins = 5000},
            {.id = 4, .productType = "unlock_all", .sku = "sku.guns", .price = 2.5f},
            // Two products sold under one identifier.
            {.id = 5, .productType = "unlock_all", .sku = "sku.skins", .price = 2.5f},
            {.id = 6, .productType = "everything", .sku = "sku.everything", .price = 19.99f},
            {.id = 7, .productType = "no_ads", .sku = "sku.noads", .price = 3},
        };
        Boot(tables);
        Listen();
    }
    // Events of the current run.
    void Listen()
    {
        // The handlers append and never overwrite, so a double grant shows up as an extra element
        // and the order of the events stays visible.
        m_Events->Subscribe<PurchaseSuccessEventArgs>(
            [this](const void*, const PurchaseSuccessEventArgs& e) { m_Bought.push_back(e.Product()); });
        m_Events->Subscribe<FlyCoinEventArgs>(
            [this](const void*, const FlyCoinEventArgs& e) { m_Coins.push_back(e.Amount()); });
    }
    void TearDown() override
    {
        // The bridge is set through a static call and outlives the fixture; clearing it keeps this
        // backend from being reached by the next test.
        android::Bridge::Install(nullptr);
        ArmsFixture::TearDown();
    }
    // Delivers the events fired so far.
    void Deliver() { m_Events->Update(0.0f, 0.0f); }
    // Filtering by name keeps other platform calls out of the exact comparisons below.
    std::vector<android::CallRecord> Purchases() const { return m_Android->Log().Calls("purchase"); }

    std::shared_ptr<android::SimulatedBackend> m_Android;
    std::vector<P> m_Bought;
    std::vector<double> m_Coins;
};

TEST_F(PurchaseShopTest, PricesAndCoinCounts)
{
    EXPECT_EQ(Shop().GetPrice(P::SmallCoinGift), "US$0.99");
    // The price is written without padding: 0.99 gives US$0.99, but 3 gives US$3 and not US$3.00.
    EXPECT_EQ(Shop().GetPrice(P::NoADS), "US$3");
    EXPECT_EQ(Shop().GetCoinCount(P::BigCoinGift), 5000);
    EXPECT_EQ(Shop().GetCoinCount(P::NoADS), 0);
    fw::LogCapture log;
    // A type without a row yields an empty text and one logged error. The capture starts after the
    // valid queries, so it counts this one alone.
    EXPECT_EQ(Shop().GetPrice(P::None), "");
    EXPECT_EQ(log.Count(fw::LogLevel::Error), 1u);
    EXPECT_FALSE(Shop().IsHasPurchaseShop());
}

TEST_F(PurchaseShopTest, BuyingCallsTheStoreOnceAndGrantsNothing)
{
    Shop().BuyProduct(P::BigCoinGift);
    Deliver();
    // Comparing the whole list checks the arguments (identifier, product type, price as text) and
    // also that there was exactly one call.
    EXPECT_EQ(Purchases(), (std::vector<android::CallRecord>{{"purchase", {"sku.big", "coins_big", "9.99", "0"}}}));
    EXPECT_TRUE(m_Bought.empty());
    EXPECT_TRUE(m_Coins.empty());
    // The pending entry is the product type, not the store identifier, because the success and
    // failure reports name the product that way.
    EXPECT_EQ(Shop().PendingPurchases(), (std::vector<std::string>{"coins_big"}));

    fw::LogCapture log;
    Shop().BuyProduct(P::None);  // no row: logged, nothing called
    EXPECT_EQ(log.Count(fw::LogLevel::Error), 1u);
    EXPECT_EQ(Purchases().size(), 1u);
}

TEST_F(PurchaseShopTest, GrantsPerProduct)
{
    Shop().BuyProduct(P::BigCoinGift);
    // The report is matched by product type. The grant travels as events, so nothing can be read
    // before Deliver().
    Shop().OnPaySuccess("coins_big");
    Deliver();
    EXPECT_EQ(m_Coins, (std::vector<double>{5000}));
    EXPECT_EQ(m_Bought, (std::vector<P>{P::BigCoinGift}));
    EXPECT_EQ(Store().GetCoin(), 0.0f);  // the fly-coin effect credits them

    // Three of eight guns unlocked: the five others are unlocked too; two rows share the report.
    m_Bought.clear();
    EXPECT_EQ(Catalogue().GetUnlockGunList().size(), 3u);
    EXPECT_FALSE(Unlock().IsHeroUnlocked(2));
    Shop().BuyProduct(P::UnlockAllGun);
    Shop().OnPaySuccess("unlock_all");
    Deliver();
    // One purchase, two events: rows 4 and 5 both have the type unlock_all, so its single report
    // grants guns and skins, in table order.
    EXPECT_EQ(m_Bought, (std::vector<P>{P::UnlockAllGun, P::UnlockAllSkin}));
    EXPECT_EQ(Catalogue().GetUnlockGunList().size(), 8u);
    for (int hero : {1, 2, 3}) EXPECT_TRUE(Unlock().IsHeroUnlocked(hero)) << hero;

    m_Bought.clear();
    Shop().BuyProduct(P::NoADS);
    // Asking for the product must not switch the ads off; the flag changes with the report.
    EXPECT_FALSE(Store().GetIsNoAds());
    Shop().OnPaySuccess("no_ads");
    Deliver();
    EXPECT_TRUE(Store().GetIsNoAds());
    EXPECT_EQ(m_Bought, (std::vector<P>{P::NoADS}));
}

TEST_F(PurchaseShopTest, BuyingEverythingUnlocksGunsAndHeroes)
{
    Shop().BuyProduct(P::BuyEverything);
    Shop().OnPaySuccess("everything");
    Deliver();
    // The bundle raises a single event for itself, not one for each kind of thing it unlocks.
    EXPECT_EQ(m_Bought, (std::vector<P>{P::BuyEverything}));
    EXPECT_EQ(Catalogue().GetUnlockGunList().size(), 8u);
    EXPECT_TRUE(Unlock().IsHeroUnlocked(3));
}

TEST_F(PurchaseShopTest, OnlyAPurchaseInProgressIsGrantedAndOnlyOnce)
{
    struct Step {
        enum { Buy, Success, Fail } what;
        std::string product;
        // Cumulative, since m_Coins is not cleared between steps: a refused report repeats the
        // number of the step before.
        std::size_t granted;  // coin flights so far
    };
    // Traced: the first Buy makes coins_small pending, the report for coins_middle leaves it
    // pending, the next report grants it and removes it, and the repeated one finds nothing. The
    // second Buy is ended by Fail, so the success after it grants nothing. Buy steps leave the
    // product empty because the loop buys the small gift in each of them.
    const std::vector<Step> steps = {
        {Step::Success, "coins_small", 0},  // never asked for
        {Step::Buy, "", 0},
        {Step::Success, "coins_middle", 0},  // another product than the one bought
        {Step::Success, "coins_small", 1},
        {Step::Success, "coins_small", 1},  // the same report again
        {Step::Buy, "", 1},
        {Step::Fail, "coins_small", 1},
        {Step::Success, "coins_small", 1},  // after the failure
        {Step::Success, "nothing_sold", 1},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        if (step.what == Step::Buy) Shop().BuyProduct(P::SmallCoinGift);
        if (step.what == Step::Success) Shop().OnPaySuccess(step.product);
        if (step.what == Step::Fail) Shop().OnPayFail(step.product);
        // Delivering inside the loop ties a wrong grant to the step that caused it.
        Deliver();
        EXPECT_EQ(m_Coins.size(), step.granted) << "step " << i;
    }
    EXPECT_TRUE(Shop().PendingPurchases().empty());
}

TEST_F(PurchaseShopTest, APaymentConfirmedAfterARestartIsGrantedOnce)
{
    Shop().BuyProduct(P::MiddleCoinGift);
    Reboot();  // the app went away while the store was busy
    Listen();
    // Pending purchases are part of the stored progress, which is what lets a report arriving in a
    // later run be matched.
    EXPECT_EQ(Shop().PendingPurchases(), (std::vector<std::string>{"coins_middle"}));
    Shop().OnPaySuccess("coins_middle");
    Shop().OnPaySuccess("coins_middle");
    Deliver();
    EXPECT_EQ(m_Coins, (std::vector<double>{2000}));
    // The second restart shows that the removal was stored too; otherwise the same payment could
    // be granted again in the next run.
    Reboot();
    EXPECT_TRUE(Shop().PendingPurchases().empty());
}

}  // namespace
}  // namespace game::testing
