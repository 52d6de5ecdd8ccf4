/*
 * Checks the two kinds of day the game keeps, the game day that turns at local 05:00 and the
 * calendar date, and the coins paid for ad claims within a day. A fake clock with a time zone is
 * set to a local moment and the model is then asked whether a new day has begun; the restart test
 * carries saved progress across such moments. The last two tests cover the payout for each claim
 * number and the limit on claims.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "game/models/DataLevel.h"
#include "game/models/DataUIAddCoin.h"
#include "game/models/DataUIClockUpdateTask.h"
#include "game/models/DataUITask.h"
#include "tests/game/models/DailyFixture.h"
#include "tests/support/FakeClock.h"

namespace {

using test::FakeClock;
using test::LocalMoment;

// The day model reports its day start in milliseconds since the epoch, so expected moments are
// converted to the same unit.
std::int64_t Ms(FakeClock::Instant at)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(at.time_since_epoch()).count();
}

// Reads the moment as local time in the clock's own zone, so the same fields give different
// instants for different zones.
FakeClock::Instant At(const FakeClock& clock, LocalMoment m)
{
    return clock.Local(m.year, m.month, m.day, m.hour, m.minute, m.second);
}

// One first start and one later start in a zone. When newDay is false, dayStartAfter is still the
// day start set by the first start.
struct DayCase {
    const char* name;
    const char* zone;
    LocalMoment firstStart;
    LocalMoment later;
    bool newDay;
    LocalMoment dayStartAfter;  // always a local 05:00
};

// The first start sets the day start to the latest local 05:00; a later start is a new day once a
// later local 05:00 has passed, whatever summer time did in between and however long it has been.
TEST(DailyClock, NewDayAtLocalFiveAcrossZonesAndSummerTime)
{
    // Summer time makes these days 23 or 25 hours long. In the spring cases 05:00 comes 23 hours
    // after the previous 05:00, so counting 24 hours would miss it. In the autumn cases 04:30 is
    // already 24.5 hours after it, so counting would reset too early.
    const DayCase cases[] = {
        {"first at 03:00, then 06:00",
         FakeClock::kCentralEurope,
         {2026, 1, 10, 3},
         {2026, 1, 10, 6},
         true,
         {2026, 1, 10, 5}},
        {"first at 10:00, 04:59:59 next day",
         FakeClock::kCentralEurope,
         {2026, 1, 10, 10},
         {2026, 1, 11, 4, 59, 59},
         false,
         {2026, 1, 10, 5}},
        {"first at 10:00, 05:00 next day",
         FakeClock::kCentralEurope,
         {2026, 1, 10, 10},
         {2026, 1, 11, 5},
         true,
         {2026, 1, 11, 5}},
        {"Europe spring forward, 05:00",
         FakeClock::kCentralEurope,
         {2026, 3, 28, 10},
         {2026, 3, 29, 5},
         true,
         {2026, 3, 29, 5}},
        {"Europe spring forward, 04:30",
         FakeClock::kCentralEurope,
         {2026, 3, 28, 10},
         {2026, 3, 29, 4, 30},
         false,
         {2026, 3, 28, 5}},
        {"Europe fall back, 04:30",
         FakeClock::kCentralEurope,
         {2026, 10, 24, 10},
         {2026, 10, 25, 4, 30},
         false,
         {2026, 10, 24, 5}},
        {"Europe fall back, 05:00",
         FakeClock::kCentralEurope,
         {2026, 10, 24, 10},
         {2026, 10, 25, 5},
         true,
         {2026, 10, 25, 5}},
        {"US spring forward, 05:00", FakeClock::kUsEastern, {2026, 3, 7, 10}, {2026, 3, 8, 5}, true, {2026, 3, 8, 5}},
        {"US fall back, 04:30",
         FakeClock::kUsEastern,
         {2026, 10, 31, 10},
         {2026, 11, 1, 4, 30},
         false,
         {2026, 10, 31, 5}},
        {"UTC+05:30, 05:00", FakeClock::kIndia, {2026, 1, 10, 4}, {2026, 1, 10, 5}, true, {2026, 1, 10, 5}},
        {"days away catch up at once",
         FakeClock::kCentralEurope,
         {2026, 1, 10, 10},
         {2026, 1, 12, 17},
         true,
         {2026, 1, 12, 5}},
    };
    for (const DayCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeClock clock(c.zone);
        game::DataUIClockUpdateTask day;
        clock.Set(At(clock, c.firstStart));
        // With no stored day start this call only sets one. At 03:00 on January 10 it becomes
        // 05:00 on January 9, which is why 06:00 the same morning is a new day.
        EXPECT_FALSE(day.CheckUpdateTask()) << "a first run is not a new day";
        clock.Set(At(clock, c.later));
        EXPECT_EQ(day.CheckUpdateTask(), c.newDay);
        // After days away the start jumps to the latest 05:00, from January 10 directly to January
        // 12, so the repeated check below finds nothing left to catch up.
        EXPECT_EQ(day.UpdateTime(), Ms(At(clock, c.dayStartAfter)));
        EXPECT_FALSE(day.CheckUpdateTask()) << "one reset per new day";
    }
}

// The calendar check clears the day's wins and losses on a new local date, tasks and claims only
// on a new game day: a save late on one date and a start early the next date clear only the former.
TEST(DailyClock, NextDateBeforeFiveClearsTheDaysResultsOnly)
{
    // At 22:00 the game day began at 05:00 on January 10. It lasts until 05:00 on the 11th, across
    // the change of date at midnight.
    test::DailyGame daily(FakeClock::kCentralEurope, {2026, 1, 10, 22});
    ASSERT_TRUE(daily.inMenu);
    daily.Store().SetCurLevel(5);  // tasks count from level 4 on
    // One win, one ad claim and one task count are stored, so each kind of reset has something to
    // clear.
    daily.Get<game::DataLevel>().AddBattleResultTimes(true);
    daily.Get<game::DataUIAddCoin>().SetCurShowAdsCount();
    daily.Get<game::DataUITask>().SetAssignmentCount(game::TaskType::KillFoeTask1);
    const std::int64_t dayStart = daily.Get<game::DataUIClockUpdateTask>().UpdateTime();

    daily.RestartAt({2026, 1, 10, 23, 30});
    ASSERT_TRUE(daily.inMenu);
    EXPECT_EQ(daily.Get<game::DataLevel>().CurDayWinCount(), 1) << "same date";

    // Half past midnight is a new date but still the same game day: the win count goes, while
    // claims, tasks and the day start stay. Models are fetched again after each restart.
    daily.RestartAt({2026, 1, 11, 0, 30});
    ASSERT_TRUE(daily.inMenu);
    EXPECT_EQ(daily.Get<game::DataLevel>().CurDayWinCount(), 0) << "a new local date";
    EXPECT_EQ(daily.Get<game::DataUIAddCoin>().CurShowAdsCount(), 1) << "not a new game day before 05:00";
    EXPECT_EQ(daily.Get<game::DataUITask>().AssignmentProgress(game::TaskType::KillFoeTask1), 1);
    EXPECT_EQ(daily.Get<game::DataUIClockUpdateTask>().UpdateTime(), dayStart);

    daily.RestartAt({2026, 1, 11, 5});
    ASSERT_TRUE(daily.inMenu);
    EXPECT_EQ(daily.Get<game::DataUIAddCoin>().CurShowAdsCount(), 0) << "the new game day resets the claims";
    EXPECT_EQ(daily.Get<game::DataUITask>().AssignmentProgress(game::TaskType::KillFoeTask1), 0);
}

TEST(AdCoins, ClaimsOfADayPayMoreAndTheLastDouble)
{
    // The factors on 150 are 1, 1.2, 1.6, 1.8, 2 and then 6, which also holds for claim numbers
    // beyond the last step.
    const int at150[] = {150, 180, 240, 270, 300, 900, 900};
    for (int claim = 0; claim < 7; ++claim) {
        EXPECT_EQ(game::DataUIAddCoin::ClaimCoinsFor(150, claim), at150[claim]) << "claim " << claim;
    }
    // The result is rounded up. In floats 100 x 1.2 lands just above 120 and becomes 121, while
    // 150 x 1.2 rounds to exactly 180 and stays there, so replacing the float arithmetic would
    // change payouts.
    EXPECT_EQ(game::DataUIAddCoin::ClaimCoinsFor(100, 1), 121) << "1.2 x 100 in single precision is above 120";
}

TEST(AdCoins, AClaimIsPossibleUpToTheCountOfFive)
{
    test::DailyGame daily;
    ASSERT_TRUE(daily.inMenu);
    auto& coins = daily.Get<game::DataUIAddCoin>();
    for (int count = 0; count <= 7; ++count) {
        // True means a claim is still possible. Counts 0 to 5 pass, which makes six claims, and 6
        // is the first to be refused.
        EXPECT_EQ(coins.IsClaimMaxTimes(), count <= 5) << "count " << count;
        // The progress is not capped at 1: a count of 6 gives 1.2.
        EXPECT_FLOAT_EQ(coins.GetGetCoinProgress(), count / 5.0f);
        // The level reward is cut to a whole number before the claim factor is applied, and the
        // expectation has to do the same to match.
        const int expected = game::DataUIAddCoin::ClaimCoinsFor(
            static_cast<int>(daily.Get<game::DataLevel>().GetCurLevelTotalReward()), count);
        EXPECT_EQ(coins.GetCurClaimCoin(), expected);
        // Raises the count by one, so it comes after the checks to keep the model's count equal to
        // the loop variable.
        coins.SetCurShowAdsCount();
    }
}

}  // namespace
