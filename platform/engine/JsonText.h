#pragma once
#include <string_view>

namespace eng {

// Checks of JSON text made before it is parsed.
class JsonText {
public:
    // False when arrays and objects nest deeper than the limit. Copying and freeing a JSON value
    // recurse once per level, so a hostile file could otherwise exhaust the stack.
    static bool NestingWithin(std::string_view text, int limit);
};

}  // namespace eng
