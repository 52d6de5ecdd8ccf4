#pragma once
// The moving car's three states: waiting for the scope, driving its path, stopped.
#include "game/targets/MovingCarTarget.h"
#include "game/targets/VehiclePathStates.h"

namespace game {

class MoveCarStopState final : public VehicleRestState<MovingCarTarget> {};
class MoveCarDriveState final : public VehicleTravelState<MovingCarTarget, MoveCarStopState> {};
class MoveCarIdleState final : public VehicleWaitState<MovingCarTarget, MoveCarDriveState, MoveCarStopState> {};

}  // namespace game
