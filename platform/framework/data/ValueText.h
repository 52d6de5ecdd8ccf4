#pragma once
// The text values of the configuration and of the data nodes read by one rule: spaces around a
// value do not count, "true" and "false" in any case, and a number is the whole text (a leading
// '+' allowed).
#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>
#include <system_error>

namespace fw {

class ValueText {
public:
    ValueText() = delete;

    static std::string_view Trim(std::string_view text)
    {
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
        return text;
    }

    static bool EqualsNoCase(std::string_view a, std::string_view b)
    {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
               });
    }

    // The text, untrimmed, as a T; false (out untouched or partly written) when it is not one.
    template <class T>
    static bool ParseNumber(std::string_view text, T& out)
    {
        if (!text.empty() && text.front() == '+') text.remove_prefix(1);
        if (text.empty()) return false;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
        return error == std::errc() && end == text.data() + text.size();
    }
};

}  // namespace fw
