#pragma once

namespace game {

// What the player does with a part in the test-fire range (the component row's InteractionType).
enum class ComponentInteraction : int {
    None = 0,
    OpenFire = 1,
    Remagazine = 2,
    CutFireMode = 3,
    PullBolt = 4,
};

}  // namespace game
