#pragma once
#include <cstdint>

namespace game {

// The states of the level being played, in the order a level passes through them.
enum class LevelState : std::uint8_t {
    None = 0,
    Loading = 1,
    Prepare = 2,
    ProcessingArea = 3,
    WaitingOpenScope = 4,
    OpenShootCam = 5,
    Normal = 6,
    Pause = 7,
    ReStart = 8,
    ReLive = 9,
    Gameover = 10,
    Exit = 11,
};

}  // namespace game
