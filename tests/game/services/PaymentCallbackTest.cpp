/*
 * Plays the store's side of a purchase and checks what the game grants for it. Store brings a game
 * to its menu with the simulated store silent; Answer then sends a callback from the Android
 * thread, and a later Step drains it on the main thread. A grant arrives as a
 * PurchaseSuccessEventArgs, which Listen collects in `bought`. The tests vary what lies between
 * purchase and answer, such as a repeat, a failure, a restart or a quit, and Sent records the
 * analytics events beside them.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "game/core/GameManager.h"
#include "game/data/progress/PlayerDataCenter.h"
#include "game/events/PurchaseSuccessEventArgs.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataUIPurchaseShop.h"
#include "game/procedures/ProcedureMenu.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/AndroidSdkProxy.h"
#include "game/services/NoAdsPurchase.h"
#include "platform/android/PayKind.h"
#include "platform/framework/base/BaseComponent.h"
#include "platform/framework/events/EventComponent.h"
#include "tests/game/frame/ProcedureTestSupport.h"

namespace {

using game::PurchaseShopType;
using Bought = std::vector<PurchaseShopType>;

const std::string IN_APP(android::PayKind::InApp);
const std::string SUBS(android::PayKind::Subscription);

// A game in its menu with the store scripted to stay silent, so the test plays the store.
struct Store {
    test::TestGame game;
    Bought bought;
    // The thread that ran the latest grant; a default id means that no grant has come.
    std::thread::id grantThread;

    explicit Store(bool adsOff = false)
    {
        // Set before the first frame, so the only answers a test sees are the ones it sends
        // itself.
        game.Android().SetPurchaseAnswer(android::PurchaseAnswer::NoAnswer);
        game.App().Framework().Get<fw::BaseComponent>()->SetWithOutAds(adsOff);
        EXPECT_TRUE(test::StepUntilProcedure<game::ProcedureMenu>(game));
        Listen();
    }
    // A subscription does not carry over a restart of the game, so a test that restarts must call
    // this again or `bought` stays empty whatever is granted.
    void Listen()
    {
        game::GameManager::Event()->Subscribe<game::PurchaseSuccessEventArgs>(
            [this](const void*, const game::PurchaseSuccessEventArgs& e) {
                bought.push_back(e.Product());
                grantThread = std::this_thread::get_id();
            });
    }
    game::DataUIPurchaseShop& Shop() { return *game::GetDataManager<game::DataUIPurchaseShop>(); }
    // The store's answer, sent from its own thread; the grant waits for the frame's drain.
    void Answer(std::string_view callback, const std::string& kind, const std::string& order)
    {
        // After WaitIdle the answer is handed over but no frame has run, so the caller must Step
        // before it looks for a grant. A failed ASSERT leaves only this helper, and the calling
        // test goes on.
        game.Android().SendToGame(std::string(callback), {kind, order});
        ASSERT_TRUE(game.Android().WaitIdle());
    }
};

TEST(PaymentCallbacks, AConfirmedPaymentIsGrantedOnTheMainThreadOnlyWhenTheDispatcherDrains)
{
    Store store;
    store.Shop().BuyProduct(PurchaseShopType::UnlockAllGun);
    store.Answer("On_PaySuccess", IN_APP, "unlock_all_guns");
    EXPECT_EQ(store.Shop().PendingPurchases(), std::vector<std::string>{"unlock_all_guns"})
        << "nothing changes on the Android thread";
    store.game.Step(2);
    EXPECT_EQ(store.bought, Bought{PurchaseShopType::UnlockAllGun});
    // The test's own thread steps the game, so equal ids show that the grant ran inside a frame
    // and not on the thread that brought the answer.
    EXPECT_EQ(store.grantThread, std::this_thread::get_id());
    EXPECT_TRUE(store.Shop().PendingPurchases().empty());
}

TEST(PaymentCallbacks, OnlyAPendingPurchaseIsGrantedAndOnlyOnce)
{
    struct Step {
        // SuccessAtQuit: the success is handed over, then the app lets go of its callback object.
        enum What { Buy, Success, Fail, Restart, SuccessAtQuit } what;
        std::string kind = IN_APP;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        Bought granted;
    };
    const Bought one{PurchaseShopType::UnlockAllGun};
    // A success counts only while its product is pending: the first success or a fail ends that,
    // and without a purchase it never began. The kind must match as well, so an in-app purchase is
    // not granted by an answer with the subscription kind or an empty one.
    const std::vector<Case> cases = {
        {"the same success twice", {{Step::Buy}, {Step::Success}, {Step::Success}}, one},
        {"one never asked for", {{Step::Success}}, {}},
        {"one after a fail", {{Step::Buy}, {Step::Fail}, {Step::Success}}, {}},
        {"one with the subscription kind", {{Step::Buy}, {Step::Success, SUBS}}, {}},
        {"one without a kind", {{Step::Buy}, {Step::Success, ""}}, {}},
        {"one drained after the quit let go of the callback object", {{Step::Buy}, {Step::SuccessAtQuit}}, {}},
    };
    for (const Case& c : cases) {
        // A new game for each row keeps one row's pending purchases out of the next.
        Store store;
        for (const Step& step : c.steps) {
            if (step.what == Step::Buy) store.Shop().BuyProduct(PurchaseShopType::UnlockAllGun);
            if (step.what == Step::Success) store.Answer("On_PaySuccess", step.kind, "unlock_all_guns");
            if (step.what == Step::Fail) store.Answer("On_PayFail", step.kind, "unlock_all_guns");
            if (step.what == Step::SuccessAtQuit) {
                store.Answer("On_PaySuccess", step.kind, "unlock_all_guns");
                // Comes after the hand-over and before the frames below, so the success is still
                // queued when the callback object is let go.
                game::AndroidSdkProxy::Current()->Detach();
            }
            // Frames follow every step, so an answer is drained before the next step is taken. The
            // two successes of the first row are therefore handled one after the other, not in one
            // drain.
            store.game.Step(2);
        }
        EXPECT_EQ(store.bought, c.granted) << c.name;
    }
}

TEST(PaymentCallbacks, ASuccessDrainedAfterARestartIsDroppedAndTheNewRunStillGrantsItsOwn)
{
    Store store;
    store.Shop().BuyProduct(PurchaseShopType::UnlockAllGun);
    // The answer is handed over, but the run ends before a frame drains it.
    store.Answer("On_PaySuccess", IN_APP, "unlock_all_guns");
    store.game.Restart();
    // Whatever the old run delivered is dropped, so the later checks see only the new run's
    // grants.
    store.bought.clear();
    ASSERT_TRUE(test::StepUntilProcedure<game::ProcedureMenu>(store.game));
    store.Listen();
    store.game.Step(2);
    EXPECT_TRUE(store.bought.empty()) << "the old run's callback does nothing in the new one";
    // Listening starts only at the menu, so an earlier grant would not show in `bought`. It would
    // have ended the pending entry, though, which this check would notice.
    EXPECT_EQ(store.Shop().PendingPurchases(), std::vector<std::string>{"unlock_all_guns"})
        << "the purchase is still waiting for its store";
    store.Answer("On_PaySuccess", IN_APP, "unlock_all_guns");
    store.game.Step(2);
    EXPECT_EQ(store.bought, Bought{PurchaseShopType::UnlockAllGun});
}

TEST(PaymentCallbacks, WithAdsOffAConfirmedPaymentIsStillGranted)
{
    Store store(/*adsOff=*/true);
    // The entry is written directly and not through BuyProduct, so the outcome rests on the
    // handling of the answer alone.
    store.Shop().RecordPending("unlock_all_guns");
    store.Answer("On_PaySuccess", IN_APP, "unlock_all_guns");
    store.game.Step(2);
    EXPECT_EQ(store.bought, Bought{PurchaseShopType::UnlockAllGun});
}

// Events as they reach the analytics sender.
struct Sent {
    std::vector<std::string> lines;
    // The sender that was replaced, put back by the destructor because the recording lambda holds
    // `this`. Declare a Sent after its Store: it is then destroyed first, while the game is still
    // there.
    game::AnalyticsEvents::EventSender previous;
    Sent()
    {
        previous = game::AnalyticsEvents::Instance().SetEventSender([this](const std::string& name,
                                                                           const std::vector<std::string>& keys,
                                                                           const std::vector<std::string>& values) {
            std::string line = name;
            // Keys and values are parallel lists, so there must be at least as many values as
            // keys. A line reads as the name followed by " key=value" for each field.
            for (std::size_t i = 0; i < keys.size(); ++i) line += " " + keys[i] + "=" + values[i];
            lines.push_back(line);
        });
    }
    ~Sent() { game::AnalyticsEvents::Instance().SetEventSender(previous); }
    // An event of that name whose last field is as given (the common fields come first).
    bool Has(const std::string& name, const std::string& last) const
    {
        // The space after the name keeps a longer event name with the same beginning from
        // matching. The length is checked before the subtraction, which would wrap around for a
        // line shorter than `last`.
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.rfind(name + " ", 0) == 0 && line.size() >= last.size() &&
                   line.compare(line.size() - last.size(), last.size(), last) == 0;
        });
    }
};

TEST(PaymentCallbacks, NoAdsBoughtSetsTheFlagFiresTheEventAndReportsTheResult)
{
    {
        Store store;
        Sent sent;
        game::NoAdsPurchase::BuyNoAds();
        // The second argument, NOADS, is the name under which the store's answer below refers to
        // this purchase.
        EXPECT_EQ(store.game.Android().Log().Last("purchase")->Args,
                  (std::vector<std::string>{"longshot.noads", "NOADS", "1.99", "0"}));
        store.Answer("On_PaySuccess", IN_APP, "NOADS");
        store.game.Step(2);
        EXPECT_TRUE(game::GetPlayerData()->GetIsNoAds());
        EXPECT_EQ(store.bought, Bought{PurchaseShopType::NoADS});
        // The leading space belongs to the match: without it a key that merely ends in "success"
        // would pass as well.
        EXPECT_TRUE(sent.Has("noads_result", " success=1")) << ::testing::PrintToString(sent.lines);
    }
    // One game at a time: the services belong to the run.
    Store failing;
    Sent failed;
    game::NoAdsPurchase::BuyNoAds();
    failing.Answer("On_PayFail", IN_APP, "NOADS");
    failing.game.Step(2);
    EXPECT_FALSE(game::GetPlayerData()->GetIsNoAds());
    EXPECT_TRUE(failed.Has("noads_result", " success=0")) << ::testing::PrintToString(failed.lines);
    // A failure also ends the wait, so a success that came later would find nothing to grant.
    EXPECT_TRUE(failing.Shop().PendingPurchases().empty());
}

TEST(PaymentCallbacks, MalformedCallbacksAreOneWarningAndReachNothing)
{
    Store store;
    store.Shop().BuyProduct(PurchaseShopType::UnlockAllGun);
    // Taken after the start and the purchase, so that only the warnings of the three calls below
    // are counted.
    const std::size_t warnings = store.game.Log().Count(fw::LogLevel::Warning);
    // Each call is wrong in its own way: a name that nothing handles, a success with one argument
    // instead of two, and a close whose third argument is not accepted.
    store.game.Android().SendToGame("On_NoSuchThing", {IN_APP, "unlock_all_guns"});
    store.game.Android().SendToGame("On_PaySuccess", {IN_APP});
    store.game.Android().SendToGame("OnVedio_Close", {"reward_video", "unit", "yes"});
    ASSERT_TRUE(store.game.Android().WaitIdle());
    store.game.Step(2);
    EXPECT_EQ(store.game.Log().Count(fw::LogLevel::Warning), warnings + 3);
    EXPECT_TRUE(store.bought.empty());
    // The success without its order must not use up the purchase, which stays pending for a proper
    // answer.
    EXPECT_EQ(store.Shop().PendingPurchases(), std::vector<std::string>{"unlock_all_guns"});
}

}  // namespace
