#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng {

// Checks of JSON text made before it is parsed.
class JsonText {
public:
    // False when arrays and objects nest deeper than the limit. Copying and freeing a JSON value
    // recurse once per level, so a hostile file could otherwise exhaust the stack.
    static bool NestingWithin(std::string_view text, int limit);
    // The parsed document, or none with `error` set to "<source>: ..." when it nests deeper than
    // the limit or is not valid JSON.
    static std::optional<nlohmann::json> Parse(std::string_view text, std::string_view source, int limit,
                                               std::string& error);
};

}  // namespace eng
