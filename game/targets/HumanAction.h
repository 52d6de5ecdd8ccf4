#pragma once

namespace game {

// What a person among the targets is doing; its behaviour states set it on every change.
enum class HumanAction : int {
    None = 0,
    Idle = 1,
    StandLook = 2,
    WalkLook = 3,
    Run = 4,
    Attack = 5,
    Death = 100,
};

}  // namespace game
