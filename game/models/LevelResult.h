#pragma once
#include <cstdint>

namespace game {

// How a level ended.
enum class LevelResult : std::uint8_t { None = 0, Success = 1, Fail = 2 };

}  // namespace game
