#pragma once
#include <cstdint>

namespace game {

// How a gun or a component stands for the player, as the shops and the refit form show it.
enum class OwnershipState : std::uint8_t {
    Default = 0,
    NoGet = 1,            // locked, its activation level not reached
    ActiveNotUnlock = 2,  // locked, its activation level reached
    UnlockNotEquip = 3,
    Equiped = 4,
};

}  // namespace game
