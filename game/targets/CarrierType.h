#pragma once

namespace game {

// What carries the player to an area: nothing (he walks) or the carrier helicopter.
enum class CarrierType : int { None = 0, Helicopter = 1 };

}  // namespace game
