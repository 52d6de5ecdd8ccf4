/*
 * Builds the countdown, thousands and short-amount texts. DefaultText is the base of the number
 * texts: FormatThousands puts separators into its result, and FormatNumberWithUnit reads the
 * magnitude off it, picks a unit and hands the scaled value to FormatThousands. DefaultText and
 * FormatNumberWithUnit must agree on the exponent marker, so both take it from the unit table.
 */
#include "game/core/GameUtility.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <string_view>
#include <system_error>

#include <fmt/format.h>

namespace game {

namespace {

// Texts of the powers of ten that coin amounts are scaled by. The text of 18 is also the
// exponent marker of a float's default text.
const std::map<int, std::string_view>& UnitTable()
{
    // Keys must run from 0 to 27 in steps of three: a finite float stays below 10^39, so
    // FormatNumberWithUnit asks for (38 / 4) * 3 = 27 at most, and at() throws on a missing key.
    static const std::map<int, std::string_view> units{
        {0, ""}, {3, "K"}, {6, "M"}, {9, "B"}, {12, "T"}, {15, "P"}, {18, "E"}, {21, "Z"}, {24, "Y"}, {27, "R"},
    };
    return units;
}

std::string_view ExponentMarker() { return UnitTable().at(18); }

std::string TwoDigits(int part) { return fmt::format("{:02d}", std::max(0, part)); }

// A whole number written with the one-decimal format: "12.4".
std::string OneDecimal(float value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string GameUtility::FormatMinSec(int seconds)
{
    const int minutes = std::max(0, seconds / 60);
    const int secs = std::max(0, seconds % 60);
    return TwoDigits(minutes) + ":" + TwoDigits(secs);
}

std::string GameUtility::FormatHourMinSec(int seconds)
{
    // 3725 gives h = 1, m = 62 - 60 = 2 and s = 125 - 120 = 5. Division truncates toward zero, so
    // negative input leaves no part positive and TwoDigits shows 00 for each.
    const int h = seconds / 3600;
    const int m = seconds / 60 - h * 60;
    const int s = seconds % 3600 - m * 60;
    return TwoDigits(h) + ":" + TwoDigits(m) + ":" + TwoDigits(s);
}

std::string GameUtility::DefaultText(float value)
{
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Also catches minus zero, which would otherwise come out as "-0".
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
    // from_chars accepts a minus sign but no plus, so a plus is skipped.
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
        // 1500 arrives as digits "15" with exponent 3: four whole places, so two zeros are
        // appended.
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
    // Infinity and NaN leave here, before separators or a unit could be added to their words.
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
    // Four powers of ten share a unit although units step by three: exponents 0 to 3 stay
    // unscaled, 4 to 7 use K, 8 to 11 use M. So 10^7 shows as 10,000K and 10^8 as 100M.
    const int key = (exponent / 4) * 3;
    const std::string_view unit = UnitTable().at(key);
    const float q = value / static_cast<float>(std::pow(10.0, key));

    if (q == std::trunc(q)) return FormatThousands(q) + std::string(unit);

    // One decimal, always rounded up.
    const float r = std::ceil(q * 10.0f) / 10.0f;
    // 12345 gives q = 12.345 and r = 12.4, which is cut at the point into 12 and 4 and rejoined as
    // "12.4K". Only the whole part goes through FormatThousands, which counts places from the end
    // of the text.
    const std::string decimal = OneDecimal(r);
    const std::size_t point = decimal.find('.');
    long long whole = 0;
    std::from_chars(decimal.data(), decimal.data() + point, whole);
    return FormatThousands(static_cast<float>(whole)) + kDecimalPoint + decimal.substr(point + 1) + std::string(unit);
}

}  // namespace game
