#pragma once
#include "game/level/Stance.h"

namespace game {

// How high the player's eye stands above his hide point in each stance: the scope looks from
// there, and the levels raise their cover to just below it.
constexpr float StanceEyeHeight(Stance stance)
{
    switch (stance) {
    case Stance::Crouch: return 1.05f;
    case Stance::Prone: return 0.45f;
    default: return 1.6f;
    }
}

}  // namespace game
