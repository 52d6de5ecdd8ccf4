#pragma once
// How progress values are written as node texts and read back. One fixed notation, whatever the
// process locale: ints in decimal, floats with 7 significant digits, doubles with 15, bools as
// True/False (read in any case). A text that does not parse gives nothing, never an exception.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class ProgressValueText {
public:
    // No text, an empty text or white space only.
    static bool IsBlank(std::string_view text);

    static std::string FormatInt(int value);
    static std::string FormatInt64(std::int64_t value);
    static std::string FormatFloat(float value);
    static std::string FormatDouble(double value);
    static std::string FormatBool(bool value);

    // Surrounding white space is allowed; anything else that is not the whole number is refused.
    static std::optional<int> ParseInt(std::string_view text);
    static std::optional<std::int64_t> ParseInt64(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);
    static std::optional<double> ParseDouble(std::string_view text);
    static std::optional<bool> ParseBool(std::string_view text);

    // The pieces between separators, empty ones kept: "a,,b" gives "a", "", "b"; "" gives one "".
    static std::vector<std::string_view> Split(std::string_view text, char separator);
};

}  // namespace game
