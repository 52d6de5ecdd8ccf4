/*
 * Tests GameUtility's text formatting, dates, clock readings, callbacks, timer cancelling and
 * point movement. Most of it is one table whose rows hold a function and the exact text it must
 * return. Clock rows go through ClockAndZone, which fixes the time and the TZ variable and
 * restores both when the test ends, and through Readings, which folds several clock values into
 * one comparable string.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "game/frame/ui/TimerTask.h"
#include "game/core/GameUtility.h"

namespace {

using game::GameUtility;
using namespace std::chrono;

// Holds TZ and the utility's clock for one test and puts both back.
class ClockAndZone {
public:
    ClockAndZone()
    {
        // Copied at once, since a later setenv may invalidate the pointer. When TZ is unset the
        // optional stays empty, and the destructor then removes the variable instead of setting it
        // to an empty text.
        if (const char* tz = std::getenv("TZ")) m_SavedTz = tz;
    }
    ~ClockAndZone()
    {
        GameUtility::SetClock(nullptr);
        if (m_SavedTz)
            ::setenv("TZ", m_SavedTz->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    void Set(const char* tz, sys_time<milliseconds> now)
    {
        ::setenv("TZ", tz, 1);
        // The lambda holds the instant by value, so the clock stands still and readings taken one
        // after another can be compared exactly.
        GameUtility::SetClock([now] { return time_point_cast<system_clock::duration>(now); });
    }

private:
    std::optional<std::string> m_SavedTz;
};

GameUtility::DateTime Date(int y, unsigned m, unsigned d, int hour = 0, int minute = 0)
{
    // Builds a local date and time with no zone attached, so results don't depend on TZ.
    // Date(2024, 3, 7, 23, 59) is midnight of 7 March plus 23 hours and 59 minutes.
    return GameUtility::DateTime{local_days{year{y} / m / d}} + hours{hour} + minutes{minute};
}

// 2024-07-15 10:20:30.789 UTC: summer in the north, so the zones' offsets now and in 1970 differ.
const sys_time<milliseconds> kSummer = sys_days{year{2024} / 7 / 15} + 10h + 20min + 30s + 789ms;
// The cast drops the 789 ms, which is why the fraction turns up as +0.789 in the total reading for
// UTC.
const double kSummerUtc = static_cast<double>(duration_cast<seconds>(kSummer.time_since_epoch()).count());

// The three clock readings at kSummer in a zone, relative to UTC seconds: total - utc, seconds - utc,
// and whether milliseconds / 1000 truncates to seconds.
std::string Readings(ClockAndZone& clock, const char* tz)
{
    // Sets the zone before any reading, so a row doesn't depend on the zone the previous one left.
    clock.Set(tz, kSummer);
    const double total = GameUtility::GetNowTotalSeconds();
    const double now = GameUtility::GetNowSeconds();
    const double ms = GameUtility::GetNowMilliseconds();
    const bool msAgrees = static_cast<long long>(ms / 1000) == static_cast<long long>(now);
    const bool stampAgrees = GameUtility::GetTimeStamp() == now;
    // Prints differences from UTC, so the expected texts stay short. In the rule zone, July is 4
    // hours behind UTC: total is -14400 + 0.789 = -14399.211. Now takes the 1970 winter offset of
    // -18000 back off, giving -14400 + 18000 = +3600. The third figure is the truncated total
    // minus now, -14400 - 3600 = -18000. The last two parts appear just when a reading disagrees.
    return fmt::format("total {:+.3f} now {:+.0f} offset1970 {:+.0f}{}{}", total - kSummerUtc, now - kSummerUtc,
                       std::trunc(total) - now, msAgrees ? "" : " ms disagrees", stampAgrees ? "" : " stamp disagrees");
}

TEST(GameUtility, WorkedCases)
{
    ClockAndZone clock;
    // Countdown rows: 3725 s is 62 * 60 + 5, so 62:05, or 01:02:05 with hours; hours pass 24
    // without wrapping, and negative input reads as zero. Unit rows: 9999 stays 9,999 while 10000
    // becomes 10K, and 1,000,000 is still in thousands as 1,000K; 100,000,000 reads 100M. 12345
    // must give 12.4K, where rounding 12.345 to the nearest tenth would give 12.3K.
    const struct {
        const char* what;
        // Called in the loop below, not while the table is built. The clock rows capture the local
        // clock object by reference, so the table must not outlive it.
        std::function<std::string()> run;
        std::string expected;
    } cases[] = {
        // countdowns
        {"min-sec of 3725", [] { return GameUtility::FormatMinSec(3725); }, "62:05"},
        {"min-sec of 59", [] { return GameUtility::FormatMinSec(59); }, "00:59"},
        {"min-sec negative", [] { return GameUtility::FormatMinSec(-61); }, "00:00"},
        {"h-m-s of 3725", [] { return GameUtility::FormatHourMinSec(3725); }, "01:02:05"},
        {"h-m-s of 90000", [] { return GameUtility::FormatHourMinSec(90000); }, "25:00:00"},
        {"h-m-s negative", [] { return GameUtility::FormatHourMinSec(-3725); }, "00:00:00"},
        {"h-m-s just below 0", [] { return GameUtility::FormatHourMinSec(-59); }, "00:00:00"},
        // numbers with unit
        {"0", [] { return GameUtility::FormatNumberWithUnit(0.0f); }, "0"},
        {"0.3 is raised", [] { return GameUtility::FormatNumberWithUnit(0.3f); }, "1"},
        {"999", [] { return GameUtility::FormatNumberWithUnit(999.0f); }, "999"},
        {"1500 unscaled", [] { return GameUtility::FormatNumberWithUnit(1500.0f); }, "1,500"},
        {"9999 unscaled", [] { return GameUtility::FormatNumberWithUnit(9999.0f); }, "9,999"},
        {"10000 scaled", [] { return GameUtility::FormatNumberWithUnit(10000.0f); }, "10K"},
        {"12345 rounds up", [] { return GameUtility::FormatNumberWithUnit(12345.0f); }, "12.4K"},
        {"1,000,000", [] { return GameUtility::FormatNumberWithUnit(1000000.0f); }, "1,000K"},
        {"12,345,678 in exponent form", [] { return GameUtility::FormatNumberWithUnit(12345678.0f); }, "12,345.7K"},
        {"100,000,000", [] { return GameUtility::FormatNumberWithUnit(100000000.0f); }, "100M"},
        {"123,456,789", [] { return GameUtility::FormatNumberWithUnit(123456789.0f); }, "123.5M"},
        {"10^9", [] { return GameUtility::FormatNumberWithUnit(1.0e9f); }, "1,000M"},
        {"tiny fraction", [] { return GameUtility::FormatNumberWithUnit(1.0e-6f); }, "1"},
        // thousands and the default float text
        {"thousands 1234", [] { return GameUtility::FormatThousands(1234.0f); }, "1,234"},
        {"thousands 123456", [] { return GameUtility::FormatThousands(123456.0f); }, "123,456"},
        {"thousands 1234567", [] { return GameUtility::FormatThousands(1234567.0f); }, "1,234,567"},
        {"thousands 12", [] { return GameUtility::FormatThousands(12.0f); }, "12"},
        {"default text 12345678", [] { return GameUtility::DefaultText(12345678.0f); }, "1.234568E+07"},
        {"default text 10^7", [] { return GameUtility::DefaultText(1.0e7f); }, "1E+07"},
        {"default text 0.1", [] { return GameUtility::DefaultText(0.1f); }, "0.1"},
        {"default text 0.0001", [] { return GameUtility::DefaultText(0.0001f); }, "0.0001"},
        {"default text 0.00001", [] { return GameUtility::DefaultText(0.00001f); }, "1E-05"},
        {"default text 1234.5", [] { return GameUtility::DefaultText(1234.5f); }, "1234.5"},
        {"default text 9999999", [] { return GameUtility::DefaultText(9999999.0f); }, "9999999"},
        // date keys and calendar dates
        {"date key 7 March 2024", [] { return GameUtility::GetDateKey(Date(2024, 3, 7)); }, "20240307"},
        {"date key 25 December 2024", [] { return GameUtility::GetDateKey(Date(2024, 12, 25)); }, "20241225"},
        {"from unix 0", [] { return GameUtility::GetDateKey(GameUtility::FromUnixSeconds(0)); }, "19700101"},
        {"from unix 86400 is midnight",
         [] { return fmt::format("{}", GameUtility::FromUnixSeconds(86400) == Date(1970, 1, 2)); }, "true"},
        {"same day across midnight",
         [] { return fmt::format("{}", GameUtility::IsSameDay(Date(2024, 3, 7, 23, 59), Date(2024, 3, 8, 0, 1))); },
         "false"},
        {"same day within one day",
         [] { return fmt::format("{}", GameUtility::IsSameDay(Date(2024, 3, 7, 0, 1), Date(2024, 3, 7, 23, 59))); },
         "true"},
        // the two "now" readings differ by the zone's offset of 1970
        {"now in UTC", [&] { return Readings(clock, "UTC0"); }, "total +0.789 now +0 offset1970 +0"},
        {"now in London (UTC+1 all through 1970)", [&] { return Readings(clock, "Europe/London"); },
         "total +3600.789 now +0 offset1970 +3600"},
        {"now in Kolkata", [&] { return Readings(clock, "Asia/Kolkata"); },
         "total +19800.789 now +0 offset1970 +19800"},
        {"now in a rule zone, summer time now", [&] { return Readings(clock, "EST5EDT,M3.2.0,M11.1.0"); },
         "total -14399.211 now +3600 offset1970 -18000"},
    };
    // EXPECT lets the remaining rows run after a failure, and the label tells which one failed.
    for (const auto& c : cases) EXPECT_EQ(c.run(), c.expected) << c.what;
}

TEST(GameUtility, CallbacksAndTimersAreNullSafe)
{
    int calls = 0;
    std::function<void(int, int)> add = [&](int a, int b) { calls += a + b; };
    // The result tells whether there was something to call: true here, with 2 + 3 added to calls,
    // and false for the empty function below.
    EXPECT_TRUE(GameUtility::InvokeSafe(add, 2, 3));
    EXPECT_EQ(calls, 5);
    EXPECT_FALSE(GameUtility::InvokeSafe(std::function<void()>{}));

    GameUtility::CancelTimer(nullptr);
    // With no timer there is nothing to cancel, so the follow-up is skipped too and calls stays at
    // 5.
    GameUtility::CancelTimerThen(nullptr, [&] { ++calls; });
    EXPECT_EQ(calls, 5);

    const auto running = std::make_shared<game::TimerTask>(10.0f, nullptr, nullptr, false, true, nullptr);
    // A live timer is cancelled and the follow-up runs once, taking calls from 5 to 6. The second
    // call finds it already cancelled and leaves the count alone.
    GameUtility::CancelTimerThen(running, [&] { ++calls; });
    EXPECT_TRUE(running->WasCancelled());
    EXPECT_EQ(calls, 6);
    GameUtility::CancelTimerThen(running, [&] { ++calls; });
    EXPECT_EQ(calls, 6) << "a cancelled timer runs nothing";
}

TEST(GameUtility, PointTowards)
{
    // The points are 10 apart along z and the step is 3, so the result lies at z = 3.
    EXPECT_EQ(GameUtility::PointTowards({1, 0, 0}, {1, 0, 10}, 3.0f), eng::Vec3(1, 0, 3));
    // Equal points have no direction between them; the start must come back unchanged, not the
    // outcome of a division by a zero length.
    EXPECT_EQ(GameUtility::PointTowards({1, 2, 3}, {1, 2, 3}, 5.0f), eng::Vec3(1, 2, 3));
}

}  // namespace
