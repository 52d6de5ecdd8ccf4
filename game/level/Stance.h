#pragma once

namespace game {

// How the player stands behind cover at an area, and how he moves on to the next one.
enum class Stance : int { None = 0, Crouch = 1, Stand = 2, Prone = 3 };

}  // namespace game
