// Payouts flying to the coin bar in a level: credited once as they are accepted, shown landing
// coin by coin, settled with the last coin of a key; the coin boxes' decorative coins; and every
// road by which a payout could have been lost or paid twice, checked after a save and a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "game/core/GameUtility.h"
#include "game/data/progress/PlayerDataCenter.h"
#include "game/events/BattleSignalEventArgs.h"
#include "game/events/CoinChangedEventArgs.h"
#include "game/events/CoinTargetHitEventArgs.h"
#include "game/events/CoinViewRefreshEventArgs.h"
#include "game/events/FlyCoinEventArgs.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataUIPurchaseShop.h"
#include "game/procedures/ProcedureMenu.h"
#include "game/ui/menu/MainUIController.h"
#include "game/ui/battle/FlyCoinDispatcher.h"
#include "game/ui/battle/FlyWallet.h"
#include "game/ui/battle/FlyWalletComponent.h"
#include "game/ui/battle/TopCoinBar.h"
#include "game/ui/battle/UITopCoinForm.h"
#include "platform/framework/base/BaseComponent.h"
#include "platform/framework/sound/NullAudioOutput.h"
#include "platform/framework/sound/SoundComponent.h"
#include "platform/ui/Text.h"
#include "tests/game/ui/battle/BattleHudFixture.h"
#include "tests/game/ui/battle/InLevelFormSupport.h"

namespace {

using battle_test::BattleHud;
using game::FlyCoinDispatcher;
using game::FlyWalletComponent;
using game::UIFormId;
using game::UITopCoinForm;

// Drives payouts through the real event path and watches three things that move at different
// times: the saved balance, the balance shown on the bar and the order of the coin events. Pay
// fires a payout, CoinEvents logs what follows, and Land steps frames until nothing is left in the
// air. The credit comes on acceptance, while the shown amount follows the landings. Flight
// directions are made repeatable by scripting or seeding the wallet's random source. The helpers
// reach the running game through GameManager, so listeners must be gone before a restart.
FlyWalletComponent& Wallet() { return *game::GameManager::FlyWallet(); }
UITopCoinForm* Bar() { return battle_test::OpenForm<UITopCoinForm>(UIFormId::UITopCoinForm); }
double Balance() { return game::GetPlayerData()->GetCoin(); }
// Needs an open bar, since the form is used without a null check; callers test Bar() first where
// it may be closed.
std::string BarText() { return Bar()->Bar()->CoinText()->GetText(); }

// Every coin of the flying coins' layer now in the air.
std::vector<game::FlyWallet*> FlyingCoins()
{
    std::vector<game::FlyWallet*> coins;
    const ui::Node* layer = Wallet().CoinLayer();
    // With no coin layer the loop never runs and the list is empty, which lets Land finish on the
    // unlanded amount alone.
    for (std::size_t i = 0; layer != nullptr && i < layer->ChildCount(); ++i) {
        ui::Node* child = layer->Child(i);
        auto* coin = child->GetComponent<game::FlyWallet>();
        // A child counts only while its node is active and its coin is flying, so a coin at rest
        // under the layer is left out.
        if (coin != nullptr && child->ActiveSelf() && coin->IsFlying()) coins.push_back(coin);
    }
    return coins;
}

// Counts the voices the null audio output has recorded, including those from before a test, so
// callers take the difference of two readings. Returns -1 when the output is of another kind.
int LandingSounds()
{
    const auto* voices = dynamic_cast<const fw::NullAudioOutput*>(&game::GameManager::Sound()->Output());
    int count = 0;
    if (voices == nullptr) return -1;
    for (const auto& voice : voices->Voices())
        if (voice.Start.AssetName.find("ui_getcoins") != std::string::npos) ++count;
    return count;
}

// What the coin events say, as the bar's neighbours hear them.
struct CoinEvents {
    // The three handlers share one log, so a test can check the order of landings, settlement and
    // follow-up as well as their number. They capture this, so the object must stay where it was
    // built while it is subscribed.
    CoinEvents()
    {
        fw::EventComponent* events = game::GameManager::Event();
        ids.push_back(
            events->Subscribe<game::CoinChangedEventArgs>([this](const void*, const game::CoinChangedEventArgs& e) {
                log.push_back(e.Settled() ? "settled" : "landed");
                // The text is read inside the event, while the coin is landing, to catch the steps
                // between the old and new amounts. A payout may land with the bar closed, hence
                // the null check.
                if (!e.Settled() && Bar() != nullptr) barTexts.push_back(BarText());
            }));
        ids.push_back(events->Subscribe<game::CoinViewRefreshEventArgs>(
            [this](const void*, const game::CoinViewRefreshEventArgs&) { ++pulses; }));
        ids.push_back(events->Subscribe<game::BattleSignalEventArgs>(
            [this](const void*, const game::BattleSignalEventArgs&) { log.push_back("follow-up"); }));
    }
    ~CoinEvents()
    {
        // The handlers hold a pointer to this object, so an event fired after its end would reach
        // freed memory if they stayed subscribed.
        for (auto id : ids) game::GameManager::Event()->Unsubscribe(id);
    }
    int Count(const std::string& what) const { return static_cast<int>(std::count(log.begin(), log.end(), what)); }

    std::vector<std::string> log;
    std::vector<std::string> barTexts;
    int pulses = 0;
    std::vector<fw::SubscriptionId> ids;
};

// Every payout carries a battle signal as its follow-up event, which CoinEvents logs as
// "follow-up". Payouts with the same key are settled together, so a test that overlaps payouts
// chooses the key on purpose.
void Pay(double amount, const std::string& key = "test", glm::vec3 from = {540.0f, 900.0f, 0.0f})
{
    test::Fire(game::FlyCoinEventArgs::Create(amount, from, key, game::BattleSignalEventArgs::Create()));
}

class FlyCoins : public ::testing::Test {
protected:
    FlyCoins() { hud.Step(5); }
    // Until the payouts have all landed, or ten seconds.
    void Land()
    {
        // A step comes first because the condition below already holds when nothing has taken off;
        // the payout just fired needs a frame to be accepted.
        hud.Step();
        // Both halves are needed: the unlanded amount covers payouts, and the flying list covers
        // decorative coins, which credit nothing.
        hud.Game().StepUntil([] { return FlyCoinDispatcher::UnlandedAmount() <= 0.0 && FlyingCoins().empty(); }, 600);
        hud.Step(2);
    }

    BattleHud hud;
};

TEST_F(FlyCoins, APayoutIsCreditedAtOnceAndShownCoinByCoin)
{
    ASSERT_NE(Bar(), nullptr) << "the HUD opens the coin bar";
    struct Case {
        double amount;
        int coins;
    };
    // The coin count follows the amount with its fraction dropped and stops at 30: 12.5 shows 12
    // coins, 7 shows 7 and 100 shows 30. The full amount is credited in each case.
    for (const Case c : {Case{12.5, 12}, Case{100.0, 30}, Case{7.0, 7}}) {
        SCOPED_TRACE(c.amount);
        CoinEvents events;
        const double before = Balance();
        // The burst's base angle, then each coin's burst length, in the middle of its range.
        Wallet().Random().Script({0.0f});
        for (int i = 0; i < c.coins; ++i) Wallet().Random().Script({0.5f});
        Pay(c.amount);
        hud.Step();
        EXPECT_NEAR(Balance(), before + c.amount, 1e-3) << "credited as the payout is accepted";
        // The two balances part here: after paying 12.5 the saved one is already 12.5 higher,
        // while the shown one waits for the coins.
        EXPECT_NEAR(UITopCoinForm::ShownBalance(), before, 1e-3) << "nothing shown landed yet";
        const auto coins = FlyingCoins();
        ASSERT_EQ(static_cast<int>(coins.size()), c.coins);
        if (c.coins == 7) {
            // Bursting, each coin moves in its own direction from the start: 51° apart.
            hud.StepSeconds(0.2f);
            std::vector<int> angles;
            for (game::FlyWallet* coin : coins) {
                const glm::vec3 d = coin->GetNode().Transform().LocalPosition() - glm::vec3(540.0f, 900.0f, 0.0f);
                // Measures counterclockwise from straight up: an offset of (0, 1) gives 0 degrees
                // and (-1, 0) gives 90.
                const float degrees = glm::degrees(std::atan2(-d.x, d.y));
                // atan2 gives -180 to 180, so a coin at 204 degrees reads as -156 and gets 360
                // added. The margin of half a degree keeps a tiny negative angle at 0 instead of
                // turning it into 360.
                angles.push_back(static_cast<int>(std::lround(degrees < -0.5f ? degrees + 360.0f : degrees)));
            }
            // The spacing is a whole number of degrees, 360 / 7 cut down to 51, so the third coin
            // stands at 102 and not at the 103 that an exact 51.43 would round to.
            EXPECT_EQ(angles, (std::vector<int>{0, 51, 102, 153, 204, 255, 306}));
        }
        Land();
        EXPECT_EQ(events.Count("landed"), c.coins);
        EXPECT_EQ(events.pulses, c.coins);
        EXPECT_EQ(events.Count("settled"), 1);
        // One entry per coin, then the settlement and the follow-up: 12 coins make 14 entries,
        // with "settled" at index 12 and "follow-up" at 13.
        ASSERT_EQ(events.log.size(), static_cast<std::size_t>(c.coins + 2));
        EXPECT_EQ(events.log[c.coins], "settled") << "after the last coin";
        EXPECT_EQ(events.log.back(), "follow-up");
        ASSERT_FALSE(events.barTexts.empty());
        EXPECT_EQ(events.barTexts.back(),
                  game::GameUtility::FormatNumberWithUnit(static_cast<float>(before + c.amount)));
        EXPECT_NE(events.barTexts.front(), events.barTexts.back()) << "the text steps up as the coins land";
        EXPECT_NEAR(Balance(), before + c.amount, 1e-3) << "landings credit nothing";
        EXPECT_LE(Wallet().PoolCount(), FlyWalletComponent::DEFAULT_CAPACITY);
    }
}

TEST_F(FlyCoins, TwoPayoutsOfOneKeySettleOnceWithTheLaterAndSoundOnceEach)
{
    CoinEvents events;
    const int soundsBefore = LandingSounds();
    Pay(3.0, "claim");
    hud.StepSeconds(0.3f);
    Pay(5.0, "claim");
    hud.Step();
    // The second payout arrives 0.3 seconds after the first, and both must still be open here;
    // otherwise the first could settle alone and the single settlement below would not be tested.
    EXPECT_EQ(FlyCoinDispatcher::OpenBatchCount("claim"), 2u);
    Land();
    EXPECT_EQ(events.Count("settled"), 1);
    EXPECT_EQ(events.Count("follow-up"), 2);
    EXPECT_EQ(events.log.back(), "follow-up");
    EXPECT_EQ(events.log[events.log.size() - 2], "settled") << "the true event comes with the later payout's end";
    EXPECT_EQ(LandingSounds() - soundsBefore, 2) << "one landing sound per payout";
}

TEST_F(FlyCoins, FlightTimesAreTheSameAtGameSpeedZero)
{
    // Runs one payout and counts the frames until its follow-up. The seed is set anew on each
    // call, so both runs draw the same random values and a difference can only come from the game
    // speed.
    auto flightFrames = [this] {
        Wallet().Random().Seed(7);
        CoinEvents events;
        Pay(4.0);
        int frames = 0;
        while (events.Count("follow-up") == 0 && frames < 600) {
            hud.Step();
            ++frames;
        }
        return frames;
    };
    // Measured before the speed changes, as the reference for the second run.
    const int normal = flightFrames();
    hud.Game().App().Framework().Get<fw::BaseComponent>()->SetGameSpeed(0.0f);
    const int stopped = flightFrames();
    // Without this check two runs that never finish would both stop at 600 frames and compare
    // equal.
    EXPECT_LT(normal, 600);
    EXPECT_EQ(stopped, normal);
}

TEST_F(FlyCoins, CoinBoxCoinsPulseTheBarAndCreditNothing)
{
    CoinEvents events;
    const double before = Balance();
    const int soundsBefore = LandingSounds();
    // The burst's base angle, then each coin's burst length, in the middle of its range.
    Wallet().Random().Script({0.0f, 0.5f, 0.5f, 0.5f, 0.5f});
    test::Fire(game::CoinTargetHitEventArgs::Create({300.0f, 400.0f, 0.0f}, 25.0, 0.0f));
    hud.Step();
    const auto coins = FlyingCoins();
    ASSERT_EQ(coins.size(), 4u);
    std::vector<glm::vec3> starts;
    // The starting positions are noted after the first frame and the directions measured from
    // them, so the test does not depend on the coins starting exactly at the event's position.
    for (game::FlyWallet* coin : coins) starts.push_back(coin->GetNode().Transform().LocalPosition());
    hud.StepSeconds(0.2f);
    std::vector<int> angles;
    for (std::size_t i = 0; i < coins.size(); ++i) {
        const glm::vec3 d = coins[i]->GetNode().Transform().LocalPosition() - starts[i];
        const float degrees = glm::degrees(std::atan2(-d.x, d.y));
        angles.push_back(static_cast<int>(std::lround(degrees < -0.5f ? degrees + 360.0f : degrees)));
    }
    EXPECT_EQ(angles, (std::vector<int>{0, 90, 180, 270})) << "four coins a quarter turn apart";
    Land();
    EXPECT_EQ(events.pulses, 4);
    // The pulses come through the view refresh event, which is counted apart from the log, so four
    // pulses and an empty log can hold together.
    EXPECT_TRUE(events.log.empty()) << "no coin change for decorative coins";
    EXPECT_EQ(LandingSounds() - soundsBefore, 1);
    EXPECT_DOUBLE_EQ(Balance(), before);
}

TEST_F(FlyCoins, TheBarPulsesFromOneAtEveryLandingAndFitsItsText)
{
    game::TopCoinBar& bar = *Bar()->Bar();
    ui::Node& icon = *bar.CoinIcon();
    bar.Pulse();
    hud.StepSeconds(0.05f);
    EXPECT_GT(icon.Transform().LocalScale().x, 1.3f);
    bar.Pulse();
    // Read with no frame in between, so Pulse itself must set the scale back. A pulse that began
    // from the enlarged icon would grow further with each quick landing.
    EXPECT_FLOAT_EQ(icon.Transform().LocalScale().x, 1.0f) << "the second pulse restarts from scale 1";
    hud.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(icon.Transform().LocalScale().x, 1.0f);

    // Width matching fits the text and its background; off, both keep their layout sizes.
    ui::RectTransform& text = bar.CoinText()->GetNode().Transform();
    ui::RectTransform& back = bar.TextBackground()->Transform();
    bar.SetWidthMatching(false);
    // The sizes are copied before the text changes, and the background's height serves again at
    // the end to show that fitting touches only the width.
    const glm::vec2 textSize = text.SizeDelta();
    const glm::vec2 backSize = back.SizeDelta();
    bar.SetCoins(123456.0);
    EXPECT_EQ(text.SizeDelta(), textSize);
    EXPECT_EQ(back.SizeDelta(), backSize);
    bar.SetWidthMatching(true);
    // One digit after six, so a width kept from the earlier text would not match.
    bar.SetCoins(7.0);
    const float width = game::UIExtension::GetTextPreferredWidth(*bar.CoinText());
    EXPECT_FLOAT_EQ(text.SizeDelta().x, width);
    EXPECT_FLOAT_EQ(back.SizeDelta().x, width + bar.AdditionalWidth());
    EXPECT_FLOAT_EQ(back.SizeDelta().y, backSize.y);
}

TEST_F(FlyCoins, AddCoinInALevelOpensTheCoinsForAdFormAndReportsIt)
{
    // Created before the tap, so that it is there to record the event the tap sends.
    battle_test::AnalyticsLog analytics;
    ASSERT_TRUE(battle_test::TapWidget(hud.Game(), UIFormId::UITopCoinForm, "Safe/TopCoinBar/AddCoinButton"));
    EXPECT_TRUE(game::UIExtension::HasUIForm(game::GameManager::UI(), UIFormId::UIGetCoinForm));
    EXPECT_EQ(analytics.Named("get_coin_open"),
              (std::vector<std::vector<std::string>>{{std::string(game::TopCoinBar::LEVEL_SOURCE)}}));
}

// Each road pays the amount exactly once: the balance after a save and a restart.
TEST_F(FlyCoins, EveryRoadPaysExactlyOnce)
{
    struct Case {
        const char* road;
        double amount;
        double credited;
    };
    // NaN added to a balance would turn every later sum into NaN, so the expected credit is 0, as
    // it is for the debt.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"bar open", 20.0, 20.0},
        {"bar closed", 20.0, 20.0},
        {"bar opened in the payout's frame", 20.0, 20.0},
        {"bar closed mid-flight", 20.0, 20.0},
        {"quit after 5 of 30 coins", 300.0, 300.0},
        {"no coin layer", 20.0, 20.0},
        {"half a coin", 0.5, 0.5},
        {"nothing", 0.0, 0.0},
        {"a debt", -3.0, 0.0},
        {"not a number", nan, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        const std::string road = c.road;
        // The balance carries over from one road to the next, so the reference is read anew for
        // each: the second road starts 20 above the first.
        const double before = Balance();
        {
            // Heard in this run only: gone before the restart.
            CoinEvents events;
            // Both roads must have the bar closed before the payout is fired; the second opens it
            // again right after Pay, with no frame stepped in between.
            if (road == "bar closed" || road == "bar opened in the payout's frame")
                game::UIExtension::CloseUIForm(game::GameManager::UI(), UIFormId::UITopCoinForm);
            if (road == "no coin layer") Wallet().SetCoinLayerEnabled(false);
            Pay(c.amount);
            if (road == "bar opened in the payout's frame")
                game::UIExtension::OpenUIForm(game::GameManager::UI(), UIFormId::UITopCoinForm);
            if (road == "bar closed mid-flight") {
                hud.StepSeconds(0.3f);
                game::UIExtension::CloseUIForm(game::GameManager::UI(), UIFormId::UITopCoinForm);
            }
            // This road skips Land so that the restart comes with coins still in the air. 300
            // makes 30 coins, and stopping between the 5th and the last proves the full amount was
            // kept without the remaining landings.
            if (road == "quit after 5 of 30 coins") {
                hud.Game().StepUntil([&events] { return events.Count("landed") >= 5; }, 600);
                EXPECT_GE(events.Count("landed"), 5);
                EXPECT_LT(events.Count("landed"), 30);
                EXPECT_EQ(events.Count("follow-up"), 0);
            } else {
                Land();
                EXPECT_EQ(events.Count("follow-up"), 1) << "the payer hears of its payout";
                // Settlement reports a real change of coins, so a zero, negative or NaN payout has
                // none, yet its follow-up still fires and a waiting payer is not left hanging.
                EXPECT_EQ(events.Count("settled"), c.credited > 0.0 ? 1 : 0);
            }
        }
        hud.Game().Restart();
        ASSERT_TRUE(test::BootToMenu(hud.Game()));
        EXPECT_NEAR(Balance(), before + c.credited, 1e-3);
        // The restart ends in the menu, so the level is entered again and the bar opened if it is
        // missing; the next road relies on both.
        ASSERT_TRUE(test::EnterLevel(hud.Game(), 1));
        hud.Step(60);
        if (Bar() == nullptr) game::UIExtension::OpenUIForm(game::GameManager::UI(), UIFormId::UITopCoinForm);
        hud.Step(2);
    }
}

// In the menu the bar is opened with the navigator, which then opens the coin shop as its own form.
TEST(FlyCoinsInTheMenu, AddCoinGoesThroughTheMenusNavigator)
{
    test::TestGame game;
    ASSERT_TRUE(test::BootToMenu(game));
    fw::UIComponent* ui = game::GameManager::UI();
    game::UIExtension::CloseUIForm(ui, UIFormId::UITopCoinForm);
    game.Step();
    game::MainUIController& navigator = test::Procedures(game).GetProcedure<game::ProcedureMenu>()->MainUI();
    // The navigator travels as a pointer in the form's user data, so the bar already open has to
    // be closed first and opened anew to receive it.
    game::UIExtension::OpenUIForm(ui, UIFormId::UITopCoinForm, std::any(&navigator));
    game.Step(30);
    battle_test::AnalyticsLog analytics;
    ASSERT_TRUE(battle_test::TapWidget(game, UIFormId::UITopCoinForm, "Safe/TopCoinBar/AddCoinButton"));
    // No purchase shop: the coin shop is the coins-for-ad form, the navigator's own.
    EXPECT_TRUE(game::UIExtension::HasUIForm(game::GameManager::UI(), UIFormId::UIGetCoinForm));
    // Being open is not enough: the navigator must also know the form as its own, which shows that
    // the tap went through it.
    EXPECT_TRUE(navigator.IsFormOpen(UIFormId::UIGetCoinForm));
    EXPECT_EQ(analytics.Named("get_coin_open"),
              (std::vector<std::vector<std::string>>{{std::string(game::TopCoinBar::MENU_SOURCE)}}));
}

// The big coin pack bought in the menu while no coin bar is open: paid at once, kept over a restart.
TEST(FlyCoinsInTheMenu, ABoughtPackIsPaidWithNoBarOpen)
{
    test::TestGame game;
    ASSERT_TRUE(test::BootToMenu(game));
    game::UIExtension::CloseUIForm(game::GameManager::UI(), UIFormId::UITopCoinForm);
    game.Step();
    const double before = Balance();
    auto* shop = game::GetDataManager<game::DataUIPurchaseShop>();
    const int pack = shop->GetCoinCount(game::PurchaseShopType::BigCoinGift);
    // The pack size comes from the shop's data, and a size of 0 would let the balance checks pass
    // without any payment.
    ASSERT_GT(pack, 0);
    shop->PurchaseSuccess(game::PurchaseShopType::BigCoinGift);
    // Only three frames pass, too few for a flight, so the credit cannot be waiting for coins to
    // land.
    game.Step(3);
    EXPECT_NEAR(Balance(), before + pack, 1e-3);
    game.Restart();
    ASSERT_TRUE(test::BootToMenu(game));
    EXPECT_NEAR(Balance(), before + pack, 1e-3);
}

}  // namespace
