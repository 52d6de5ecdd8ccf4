#pragma once

namespace game {

// The pose a target takes at its point.
enum class Posture : int { Stand = 1, Crouch = 2, Prone = 3 };

}  // namespace game
