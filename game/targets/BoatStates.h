#pragma once
// The boats' states: waiting for the scope, moving along the path, stopped. The hostage boat runs
// its own three.
#include "game/targets/BoatTarget.h"
#include "game/targets/VehiclePathStates.h"

namespace game {

class Boat1StopState final : public VehicleRestState<BoatTarget> {};
class Boat1MoveState final : public VehicleTravelState<BoatTarget, Boat1StopState> {};
class Boat1IdleState final : public VehicleWaitState<BoatTarget, Boat1MoveState, Boat1StopState> {};

class Boat2StopState final : public VehicleRestState<BoatTarget> {};
class Boat2MoveState final : public VehicleTravelState<BoatTarget, Boat2StopState> {};
class Boat2IdleState final : public VehicleWaitState<BoatTarget, Boat2MoveState, Boat2StopState> {};

}  // namespace game
