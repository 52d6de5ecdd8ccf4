#pragma once
#include <string>

#include "game/data/tables/TextId.h"

namespace game {

// The value texts the attribute lines show.
class AttrText {
public:
    AttrText() = delete;

    // Rounded to 2 decimals, halves to the even neighbour, then the float's default text:
    // 0.125 gives "0.12", 0.375 gives "0.38", 16 gives "16".
    static std::string Rounded(float value);
    // The scope magnification, unrounded: "4x".
    static std::string Magnification(float value);
    // A fraction as a percentage: 0.2 gives "20%".
    static std::string Percent(float fraction);
    // A line's localized name; empty before the localization is registered.
    static std::string Name(TextId id);
};

}  // namespace game
