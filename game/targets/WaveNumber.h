#pragma once

namespace game {

// The wave of a level a set piece belongs to: the number of the area being fought.
enum class WaveNumber : int { None = 0, One = 1, Two = 2, Three = 3 };

}  // namespace game
