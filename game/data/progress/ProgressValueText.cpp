/*
 * Converts progress values to and from text by fixed patterns. The number parsers share one
 * template, which trims the text, drops a single plus sign and then requires from_chars to use up
 * the rest; the bool parser trims and compares words. Trim and Split return views into the
 * caller's buffer, so that buffer must outlive the pieces.
 */
#include "game/data/progress/ProgressValueText.h"

#include <fmt/format.h>

#include <charconv>

namespace game {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// from_chars is locale-free; a leading '+' is accepted as the usual number parsers do.
template <class T>
std::optional<T> ParseNumber(std::string_view text)
{
    text = Trim(text);
    // from_chars refuses a leading '+', so one is removed first. Looking at the next character
    // keeps "+-5" from being read as -5, and a lone "+" stays in place and fails to parse.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: "12abc" parses without error but stops at 'a', and "3000000000" as an
    // int uses every character yet reports out of range.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Folds only A to Z by hand, so the result does not depend on the locale as std::tolower
        // would.
        const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

bool ProgressValueText::IsBlank(std::string_view text) { return Trim(text).empty(); }

std::string ProgressValueText::FormatInt(int value) { return fmt::format("{}", value); }
std::string ProgressValueText::FormatInt64(std::int64_t value) { return fmt::format("{}", value); }
// Seven digits write 0.1f as "0.1" instead of exposing its binary tail as "0.100000001".
std::string ProgressValueText::FormatFloat(float value) { return fmt::format("{:.7g}", value); }
std::string ProgressValueText::FormatDouble(double value) { return fmt::format("{:.15g}", value); }
std::string ProgressValueText::FormatBool(bool value) { return value ? "True" : "False"; }

std::optional<int> ProgressValueText::ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<std::int64_t> ProgressValueText::ParseInt64(std::string_view text)
{
    return ParseNumber<std::int64_t>(text);
}
std::optional<float> ProgressValueText::ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ProgressValueText::ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::optional<bool> ProgressValueText::ParseBool(std::string_view text)
{
    text = Trim(text);
    if (EqualsIgnoreCase(text, "true")) return true;
    if (EqualsIgnoreCase(text, "false")) return false;
    return std::nullopt;
}

std::vector<std::string_view> ProgressValueText::Split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        // For "a,,b" start goes 0, 2, 3. After a trailing separator start equals the text's size,
        // which substr accepts, so a last empty piece is added.
        start = at + 1;
    }
}

}  // namespace game
