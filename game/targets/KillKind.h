#pragma once

namespace game {

// What a kill counted as; a target collects one or more while it is shot.
enum class KillKind : int {
    None = 0,
    Normal = 1,
    DoubleKill = 2,
    Bomb = 3,
    HeadKill = 4,
    InterActiveKill = 5,
};

}  // namespace game
