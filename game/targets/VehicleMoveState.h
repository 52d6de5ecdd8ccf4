#pragma once

namespace game {

// Where the carrier helicopter is in its flight.
enum class VehicleMoveState : int { None = 0, Idle = 1, Move = 2, Stop = 3, Arrive = 4 };

}  // namespace game
