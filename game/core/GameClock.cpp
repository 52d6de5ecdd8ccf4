#include "game/core/GameUtility.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace game {

namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kTicksPerMillisecond = 10'000;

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

// Seconds east of UTC of the device's zone at that moment.
std::int64_t LocalOffsetSeconds(std::time_t at)
{
    std::tm local{};
    if (::localtime_r(&at, &local) == nullptr) return 0;
    return local.tm_gmtoff;
}

// Ticks of the local wall-clock now counted from 1970-01-01 00:00 read as a local date-time.
std::int64_t LocalNowTicks()
{
    ::tzset();  // follow the device's zone when it changes while the game runs
    const auto sinceEpoch = Now().time_since_epoch();
    const std::int64_t utcTicks = std::chrono::floor<GameUtility::Ticks>(sinceEpoch).count();
    const auto nowSeconds = static_cast<std::time_t>(std::chrono::floor<std::chrono::seconds>(sinceEpoch).count());
    return utcTicks + LocalOffsetSeconds(nowSeconds) * kTicksPerSecond;
}

// Local now minus 1970-01-01 00:00 UTC shown in local time: the zone's offset of 1970 comes off.
std::int64_t TicksSinceLocalEpoch() { return LocalNowTicks() - LocalOffsetSeconds(0) * kTicksPerSecond; }

}  // namespace

void GameUtility::SetClock(Clock clock) { ClockSlot() = std::move(clock); }

double GameUtility::GetNowTotalSeconds()
{
    const std::int64_t localTicks = LocalNowTicks();
    // Whole seconds and fraction apart, so the fraction keeps its tick precision.
    const std::int64_t whole = localTicks / kTicksPerSecond;
    const std::int64_t rest = localTicks % kTicksPerSecond;
    return static_cast<double>(whole) + static_cast<double>(rest) / static_cast<double>(kTicksPerSecond);
}

double GameUtility::GetNowSeconds() { return static_cast<double>(TicksSinceLocalEpoch() / kTicksPerSecond); }

double GameUtility::GetNowMilliseconds() { return static_cast<double>(TicksSinceLocalEpoch() / kTicksPerMillisecond); }

GameUtility::DateTime GameUtility::FromUnixSeconds(double seconds)
{
    // The calendar's range, years 1 to 9999; a value outside it (or not a number) is held at its edge.
    constexpr double kFirst = -62135596800.0;
    constexpr double kLast = 253402300799.0;
    if (std::isnan(seconds)) seconds = 0.0;
    seconds = std::clamp(seconds, kFirst, kLast);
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
    std::string key = std::to_string(static_cast<int>(ymd.year()));
    if (month < 10) key += kDatePadding;
    key += std::to_string(month);
    if (day < 10) key += kDatePadding;
    key += std::to_string(day);
    return key;
}

}  // namespace game
