#include "game/frame/widgets/GameUtility.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>
#include <map>
#include <string_view>
#include <system_error>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "game/frame/ui/TimerTask.h"

namespace game {

namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kTicksPerMillisecond = 10'000;

// Texts of the powers of ten that coin amounts are scaled by. The text of 18 is also the
// exponent marker of a float's default text.
const std::map<int, std::string_view>& UnitTable()
{
    static const std::map<int, std::string_view> units{
        {0, ""}, {3, "K"}, {6, "M"}, {9, "B"}, {12, "T"}, {15, "P"}, {18, "E"}, {21, "Z"}, {24, "Y"}, {27, "R"},
    };
    return units;
}

std::string_view ExponentMarker() { return UnitTable().at(18); }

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

std::string TwoDigits(int part) { return fmt::format("{:02d}", std::max(0, part)); }

// A whole number written with the one-decimal format: "12.4".
std::string OneDecimal(float value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1);
    return std::string(buffer, result.ptr);
}

}  // namespace

void GameUtility::CancelTimer(const std::shared_ptr<TimerTask>& timer)
{
    if (timer) timer->Cancel();
}

void GameUtility::CancelTimerThen(const std::shared_ptr<TimerTask>& timer, const std::function<void()>& action)
{
    if (!timer || timer->WasCancelled()) return;
    timer->Cancel();
    InvokeSafe(action);
}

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

std::string GameUtility::FormatMinSec(int seconds)
{
    const int minutes = std::max(0, seconds / 60);
    const int secs = std::max(0, seconds % 60);
    return TwoDigits(minutes) + ":" + TwoDigits(secs);
}

std::string GameUtility::FormatHourMinSec(int seconds)
{
    const int h = seconds / 3600;
    const int m = seconds / 60 - h * 60;
    const int s = seconds % 3600 - m * 60;
    return TwoDigits(h) + ":" + TwoDigits(m) + ":" + TwoDigits(s);
}

std::string GameUtility::DefaultText(float value)
{
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0.0f) return "0";

    // Seven significant digits, correctly rounded: "d.dddddde+XX".
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 6);
    const std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const bool negative = scientific.front() == '-';
    const std::string_view body = negative ? scientific.substr(1) : scientific;
    const std::size_t marker = body.find('e');
    std::string digits;
    for (char c : body.substr(0, marker)) {
        if (c != '.') digits += c;
    }
    int exponent = 0;
    const std::string_view exponentText = body.substr(marker + 1);
    std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0),
                    exponentText.data() + exponentText.size(), exponent);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string text = negative ? "-" : "";
    if (exponent >= 7 || exponent < -4) {
        text += digits.front();
        if (digits.size() > 1) {
            text += '.';
            text.append(digits, 1);
        }
        text += fmt::format("{}{}{:02d}", ExponentMarker(), exponent < 0 ? '-' : '+', std::abs(exponent));
    } else if (exponent >= 0) {
        const auto whole = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= whole) {
            text += digits;
            text.append(whole - digits.size(), '0');
        } else {
            text.append(digits, 0, whole);
            text += '.';
            text.append(digits, whole);
        }
    } else {
        text += "0.";
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text += digits;
    }
    return text;
}

std::string GameUtility::FormatThousands(float value)
{
    std::string text = DefaultText(value);
    const std::size_t length = text.size();
    if (length < 3) return text;
    // From the right, so the positions still to come are not moved by the separators put in.
    for (std::size_t k = 1; k <= length / 3; ++k) {
        const std::size_t position = length - 3 * k;
        if (position == 0) continue;
        text.insert(position, kThousandsSeparator);
    }
    return text;
}

std::string GameUtility::FormatNumberWithUnit(float value)
{
    if (!std::isfinite(value)) return DefaultText(value);

    const std::string text = DefaultText(value);
    int exponent = 0;
    const std::size_t marker = text.find(ExponentMarker());
    // Only large numbers take the exponent branch; a tiny fraction written in exponent form is
    // raised to a whole number like any other fraction.
    if (marker != std::string::npos && text[marker + 1] == '+') {
        std::from_chars(text.data() + text.size() - 2, text.data() + text.size(), exponent);
    } else {
        value = std::ceil(value);
        exponent = static_cast<int>(DefaultText(value).size()) - 1;
    }
    const int key = (exponent / 4) * 3;
    const std::string_view unit = UnitTable().at(key);
    const float q = value / static_cast<float>(std::pow(10.0, key));

    if (q == std::trunc(q)) return FormatThousands(q) + std::string(unit);

    // One decimal, always rounded up.
    const float r = std::ceil(q * 10.0f) / 10.0f;
    const std::string decimal = OneDecimal(r);
    const std::size_t point = decimal.find('.');
    long long whole = 0;
    std::from_chars(decimal.data(), decimal.data() + point, whole);
    return FormatThousands(static_cast<float>(whole)) + kDecimalPoint + decimal.substr(point + 1) + std::string(unit);
}

eng::Vec3 GameUtility::PointTowards(const eng::Vec3& from, const eng::Vec3& to, float distance)
{
    const eng::Vec3 offset = to - from;
    const float length = glm::length(offset);
    if (length < 1e-5f) return from;
    return from + offset / length * distance;
}

}  // namespace game
