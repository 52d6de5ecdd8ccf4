#pragma once
#include <cstdint>

namespace game {

// The kinds of vibration the game asks for.
enum class HapticType : std::uint8_t {
    Select = 1,
    Succ = 2,
    Warn = 3,
    Fail = 4,
    Light = 5,
    Medium = 6,
    Heavy = 7,
    LightMove = 8,
};

}  // namespace game
