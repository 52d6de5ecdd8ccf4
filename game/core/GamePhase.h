#pragma once

namespace game {

// The phases of the game that code below the procedures asks about.
enum class GamePhase : int {
    Menu = 0,
    Level = 1,
};

}  // namespace game
