/*
 * Measures bracket depth in the raw text first, so the recursive JSON value is built only when its
 * nesting is within the limit; parser exceptions are turned into an error text.
 */
#include "platform/engine/JsonText.h"

#include <cstddef>

namespace eng {

bool JsonText::NestingWithin(std::string_view text, int limit)
{
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // An escape takes the next character with it, so an escaped quote does not end the
            // string and brackets after it stay uncounted.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With limit 2, [[1]] passes and [[[1]]] stops at its third bracket.
            if (++depth > limit) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

std::optional<nlohmann::json> JsonText::Parse(std::string_view text, std::string_view source, int limit,
                                              std::string& error)
{
    if (!NestingWithin(text, limit)) {
        error = std::string(source) + ": JSON nested too deeply";
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        error = std::string(source) + ": not valid JSON: " + e.what();
        return std::nullopt;
    }
}

}  // namespace eng
