#pragma once
// The enemy helicopter's three states: waiting for the scope, flying its path, at its end.
#include "game/targets/HelicopterTarget.h"
#include "game/targets/VehiclePathStates.h"

namespace game {

class HelicopterTargetEndState final : public VehicleRestState<HelicopterTarget> {};
class HelicopterTargetFlyState final : public VehicleTravelState<HelicopterTarget, HelicopterTargetEndState> {};
class HelicopterTargetIdleState final
    : public VehicleWaitState<HelicopterTarget, HelicopterTargetFlyState, HelicopterTargetEndState> {};

}  // namespace game
