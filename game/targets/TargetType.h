#pragma once

namespace game {

// The kinds of target; each value is the id of the target row that describes the kind.
// There is no kind 16.
enum class TargetType : int {
    None = 0,
    Target1 = 1,
    Target2 = 2,
    Target3 = 3,
    TargetDefent = 4,
    TargetDrum = 5,
    TargetDrum2Kill = 6,
    TargetCar = 7,
    TargetCargo = 8,
    TargetHelicopter = 9,
    TargetHostage = 10,
    TargetMoveCar = 11,
    TargetArmsdealer = 12,
    TargetBrask = 13,
    TargetTattooGuy = 14,
    TargetUAV = 15,
    TargetHelicopterOneHit = 17,
    TargetC4 = 18,
    TargetCoinBox = 19,
    TargetBoat1 = 20,
    TargetBoat2 = 21,
    TargetHelicopterOneHitTake = 22,
};

}  // namespace game
