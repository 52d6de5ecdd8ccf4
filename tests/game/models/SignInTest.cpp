/*
 * Claims sign-in rewards under a fake clock to pin down when a date counts as claimed and which
 * day of the seven-day cycle is paid. Each test starts a game at a chosen local time and requires
 * that it reached the menu before it asks the model. The rewards are fired as fly-coin events,
 * which are counted once the game has been stepped.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "game/data/tables/DRSignIn.h"
#include "game/events/FlyCoinEventArgs.h"
#include "game/core/GameManager.h"
#include "game/models/DataLevel.h"
#include "game/models/DataUISignIn.h"
#include "platform/framework/events/EventComponent.h"
#include "tests/game/models/DailyFixture.h"

namespace {

using test::FakeClock;

// Counts the sign-in coins fired, as the fly-coin effect receives them.
struct FlyCoins {
    // The handler captures this object, so the token is kept and the destructor unsubscribes
    // before the object is gone.
    FlyCoins()
    {
        token = game::GameManager::Event()->Subscribe<game::FlyCoinEventArgs>(
            [this](const void*, const game::FlyCoinEventArgs& coins) {
                // Coins flying to other targets are not sign-in rewards and are skipped.
                if (coins.TargetKey() == game::DataUISignIn::FLY_COIN_KEY) amounts.push_back(coins.Amount());
            });
    }
    ~FlyCoins() { game::GameManager::Event()->Unsubscribe(token); }
    std::vector<double> amounts;
    fw::SubscriptionId token{};
};

TEST(SignIn, OnceADateAndTheCycleStartsAgainAfterDaySeven)
{
    test::DailyGame daily(FakeClock::kCentralEurope, {2026, 1, 10, 23, 59});
    ASSERT_TRUE(daily.inMenu);
    auto& signIn = daily.Get<game::DataUISignIn>();
    // Declared after the game and so destroyed before it, while the event component needed by the
    // destructor still exists.
    FlyCoins coins;
    ASSERT_FALSE(signIn.IsSignIn()) << "fresh progress";
    // The result is the day of the cycle just claimed, or -1 when the claim is refused. The first
    // argument multiplies the reward.
    EXPECT_EQ(signIn.SigninSignIn(1, {}), 1);
    EXPECT_TRUE(signIn.IsSignIn());
    EXPECT_EQ(signIn.SigninSignIn(1, {}), -1) << "a second claim on the same date";

    // Dates are compared, not elapsed hours: 23:59 and 00:01 are two minutes apart and allow two
    // claims.
    daily.clock.SetLocal(2026, 1, 11, 0, 1);
    EXPECT_FALSE(signIn.IsSignIn()) << "two minutes later it is another date";
    EXPECT_EQ(signIn.SigninSignIn(2, {}), 2);
    for (int day = 3; day <= 7; ++day) {
        daily.clock.Advance(std::chrono::hours{24});
        EXPECT_EQ(signIn.SigninSignIn(1, {}), day);
    }
    daily.clock.Advance(std::chrono::hours{48});  // a missed day does not matter
    EXPECT_FALSE(signIn.IsSignIn());
    EXPECT_EQ(signIn.GetSignInDays(), 0) << "the finished cycle restarts";
    EXPECT_EQ(signIn.SigninSignIn(1, {}), 1);

    // Stepping the game delivers the queued events: seven from the first cycle and one from the
    // restarted one make eight.
    daily.game.Step(2);
    const double total = daily.Get<game::DataLevel>().GetCurLevelTotalReward();
    ASSERT_EQ(coins.amounts.size(), 8u) << "the refused claim fired nothing";
    EXPECT_DOUBLE_EQ(coins.amounts[0], signIn.GetConfigStructSignIn(1)->GFRewardCount() * total);
    // The reward is cut to whole coins before it is doubled: a product of 10.5 would pay 20, not
    // 21.
    EXPECT_DOUBLE_EQ(coins.amounts[1], 2 * static_cast<int>(signIn.GetConfigStructSignIn(2)->GFRewardCount() * total));
}

TEST(SignIn, AClaimMomentInTheFutureCountsAsDone)
{
    test::DailyGame daily(FakeClock::kCentralEurope, {2026, 10, 24, 12});
    ASSERT_TRUE(daily.inMenu);
    auto& signIn = daily.Get<game::DataUISignIn>();
    using namespace std::chrono;
    // Set in UTC because the local time 02:40 occurs twice in this night; 00:40 UTC names the
    // first.
    daily.clock.Set(sys_days{2026y / 10 / 25} + minutes{40});  // 02:40 summer time, the first pass
    ASSERT_EQ(signIn.SigninSignIn(1, {}), 1);
    daily.clock.Advance(std::chrono::minutes{30});  // 02:10 winter time: the wall clock went back
    EXPECT_TRUE(signIn.IsSignIn());
    // A stored claim later than the present time still counts as signed in, so turning the clock
    // back opens no second claim.
    daily.clock.Set(daily.clock.Local(2026, 10, 20, 12));  // the device clock set back days
    EXPECT_TRUE(signIn.IsSignIn());
    EXPECT_EQ(signIn.SigninSignIn(1, {}), -1);
}

TEST(SignIn, SecondsToTheNextLocalMidnight)
{
    test::DailyGame daily(FakeClock::kCentralEurope, {2026, 1, 10, 23, 0});
    ASSERT_TRUE(daily.inMenu);
    EXPECT_EQ(daily.Get<game::DataUISignIn>().GetSignInRefeshTime(), 3600);
    daily.clock.SetLocal(2026, 3, 28, 22, 0);  // summer time starts after that midnight
    EXPECT_EQ(daily.Get<game::DataUISignIn>().GetSignInRefeshTime(), 7200);
}

TEST(SignIn, ADayWithoutARowPaysNothing)
{
    test::DailyGame daily;
    ASSERT_TRUE(daily.inMenu);
    // Day 8 lies past the cycle. The row lookup gives null, and the reward count turns that into
    // 0.
    EXPECT_EQ(daily.Get<game::DataUISignIn>().GetRewardCountByDaySignIn(8), 0);
    EXPECT_EQ(daily.Get<game::DataUISignIn>().GetConfigStructSignIn(8), nullptr);
}

}  // namespace
