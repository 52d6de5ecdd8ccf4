/*
 * Answers the game's questions about time: UTC counts, the local calendar, and when a given local
 * hour last came or comes next. Every reading of the present starts at Now, which asks the clock
 * set through SetClock or, with none set, the system clock. Local values are UTC ticks of 100
 * nanoseconds plus the zone's offset at that moment. The clock slot and the process-wide TZ
 * variable are shared state and are not locked here.
 */
#include "game/core/GameUtility.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>

namespace game {

namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kTicksPerMillisecond = 10'000;

// A static inside the function is built on first use, so the slot is ready even for a call made
// during static initialisation.
GameUtility::Clock& ClockSlot()
{
    static GameUtility::Clock clock;
    return clock;
}

std::chrono::system_clock::time_point Now()
{
    const GameUtility::Clock& clock = ClockSlot();
    return clock ? clock() : std::chrono::system_clock::now();
}

// The TZ value the process started with; unset is kept apart from empty.
struct StartZone {
    bool set = false;
    std::string value;
};
const StartZone& ProcessStartZone()
{
    static const StartZone zone = [] {
        const char* tz = std::getenv("TZ");
        // The text is copied because a later setenv may invalidate the pointer from getenv.
        return tz != nullptr ? StartZone{true, tz} : StartZone{};
    }();
    return zone;
}

// Seconds east of UTC of the device's zone at that moment.
std::int64_t LocalOffsetSeconds(std::time_t at)
{
    std::tm local{};
    // If the conversion fails, the moment is treated as UTC.
    if (::localtime_r(&at, &local) == nullptr) return 0;
    return local.tm_gmtoff;
}

// Ticks of the local wall-clock now counted from 1970-01-01 00:00 read as a local date-time.
std::int64_t LocalNowTicks()
{
    ::tzset();  // follow the device's zone when it changes while the game runs
    const auto sinceEpoch = Now().time_since_epoch();
    // Floor rounds towards the past before 1970 too, where plain truncation would round up: half a
    // second before the epoch belongs to second -1.
    const std::int64_t utcTicks = std::chrono::floor<GameUtility::Ticks>(sinceEpoch).count();
    const auto nowSeconds = static_cast<std::time_t>(std::chrono::floor<std::chrono::seconds>(sinceEpoch).count());
    // In a zone two hours east, this adds 7200 * 10,000,000 = 72,000,000,000 ticks.
    return utcTicks + LocalOffsetSeconds(nowSeconds) * kTicksPerSecond;
}

// Local now minus 1970-01-01 00:00 UTC shown in local time: the zone's offset of 1970 comes off.
std::int64_t TicksSinceLocalEpoch() { return LocalNowTicks() - LocalOffsetSeconds(0) * kTicksPerSecond; }

}  // namespace

void GameUtility::SetClock(Clock clock) { ClockSlot() = std::move(clock); }

void GameUtility::SetTimeZone(const std::string& posixRule)
{
    // Must come before the setenv calls below: the first call captures TZ, and after a change it
    // would capture the rule instead of the starting value.
    const StartZone& start = ProcessStartZone();
    if (!posixRule.empty()) {
        ::setenv("TZ", posixRule.c_str(), 1);
    } else if (start.set) {
        ::setenv("TZ", start.value.c_str(), 1);
    } else {
        ::unsetenv("TZ");
    }
    ::tzset();
}

std::chrono::system_clock::time_point GameUtility::Now() { return game::Now(); }

std::int64_t GameUtility::GetUtcSeconds()
{
    return std::chrono::floor<std::chrono::seconds>(game::Now().time_since_epoch()).count();
}

std::int64_t GameUtility::GetUtcMilliseconds()
{
    return std::chrono::floor<std::chrono::milliseconds>(game::Now().time_since_epoch()).count();
}

GameUtility::DateTime GameUtility::GetLocalNow()
{
    const DateTime epoch{std::chrono::local_days{std::chrono::year{1970} / 1 / 1}};
    return epoch + Ticks{LocalNowTicks()};
}

std::int64_t GameUtility::LocalToUtcMilliseconds(DateTime local)
{
    ::tzset();
    const auto day = std::chrono::floor<std::chrono::days>(local);
    const std::chrono::year_month_day ymd{day};
    const std::chrono::hh_mm_ss<Ticks> time{local - day};
    std::tm parts{};
    // std::tm counts years from 1900 and months from 0, so March 2024 goes in as 124 and 2.
    parts.tm_year = static_cast<int>(ymd.year()) - 1900;
    parts.tm_mon = static_cast<int>(static_cast<unsigned>(ymd.month())) - 1;
    parts.tm_mday = static_cast<int>(static_cast<unsigned>(ymd.day()));
    parts.tm_hour = static_cast<int>(time.hours().count());
    parts.tm_min = static_cast<int>(time.minutes().count());
    parts.tm_sec = static_cast<int>(time.seconds().count());
    parts.tm_isdst = -1;  // the zone's rules decide whether summer time applies that day
    const std::time_t utc = std::mktime(&parts);
    // mktime works in whole seconds, so the milliseconds are taken from the input and added
    // afterwards; finer ticks are dropped.
    const auto subMs = std::chrono::duration_cast<std::chrono::milliseconds>(time.subseconds()).count();
    return static_cast<std::int64_t>(utc) * 1000 + subMs;
}

std::int64_t GameUtility::LatestLocalHourUtcMilliseconds(int hour)
{
    const DateTime now = GetLocalNow();
    auto day = std::chrono::floor<std::chrono::days>(now);
    // With hour 5, a local time of 03:00 on the 10th gives 05:00 on the 9th, while exactly 05:00
    // already counts as today's.
    if (now - day < std::chrono::hours{hour}) day -= std::chrono::days{1};
    // The day is moved on the calendar and converted afterwards. Taking 24 hours off a UTC value
    // would miss the hour when the clocks change in between.
    return LocalToUtcMilliseconds(DateTime{day} + std::chrono::hours{hour});
}

std::int64_t GameUtility::NextLocalHourUtcMilliseconds(int hour)
{
    const DateTime now = GetLocalNow();
    auto day = std::chrono::floor<std::chrono::days>(now);
    // The counterpart of the test above: at exactly 05:00 with hour 5 the answer is tomorrow's, so
    // the hour just reached is not returned as the next one.
    if (now - day >= std::chrono::hours{hour}) day += std::chrono::days{1};
    return LocalToUtcMilliseconds(DateTime{day} + std::chrono::hours{hour});
}

double GameUtility::GetNowTotalSeconds()
{
    const std::int64_t localTicks = LocalNowTicks();
    // Whole seconds and fraction apart, so the fraction keeps its tick precision.
    const std::int64_t whole = localTicks / kTicksPerSecond;
    const std::int64_t rest = localTicks % kTicksPerSecond;
    return static_cast<double>(whole) + static_cast<double>(rest) / static_cast<double>(kTicksPerSecond);
}

// In a zone one hour east in 1970 and two hours east now, this is the UTC count plus 3600, whereas
// GetNowTotalSeconds gives it plus 7200. The integer division drops the fraction before the
// conversion.
double GameUtility::GetNowSeconds() { return static_cast<double>(TicksSinceLocalEpoch() / kTicksPerSecond); }

double GameUtility::GetNowMilliseconds() { return static_cast<double>(TicksSinceLocalEpoch() / kTicksPerMillisecond); }

GameUtility::DateTime GameUtility::FromUnixSeconds(double seconds)
{
    // The calendar's range, years 1 to 9999; a value outside it (or not a number) is held at its edge.
    constexpr double kFirst = -62135596800.0;
    constexpr double kLast = 253402300799.0;
    // Must come before the clamp, which lets NaN through because every comparison with it is
    // false.
    if (std::isnan(seconds)) seconds = 0.0;
    seconds = std::clamp(seconds, kFirst, kLast);
    // The clamp keeps this in range: the upper edge gives about 2.5e18 ticks, below the 9.2e18 a
    // 64-bit integer holds. No zone offset is added.
    const auto ticks = static_cast<std::int64_t>(std::llround(seconds * static_cast<double>(kTicksPerSecond)));
    const DateTime epoch{std::chrono::local_days{std::chrono::year{1970} / 1 / 1}};
    return epoch + Ticks{ticks};
}

bool GameUtility::IsSameDay(DateTime a, DateTime b)
{
    return std::chrono::floor<std::chrono::days>(a) == std::chrono::floor<std::chrono::days>(b);
}

std::string GameUtility::GetDateKey(DateTime date)
{
    const std::chrono::year_month_day ymd{std::chrono::floor<std::chrono::days>(date)};
    const auto month = static_cast<unsigned>(ymd.month());
    const auto day = static_cast<unsigned>(ymd.day());
    // The parts are joined without a separator. kDatePadding goes before a month or day below 10,
    // and the year is not padded.
    std::string key = std::to_string(static_cast<int>(ymd.year()));
    if (month < 10) key += kDatePadding;
    key += std::to_string(month);
    if (day < 10) key += kDatePadding;
    key += std::to_string(day);
    return key;
}

}  // namespace game
