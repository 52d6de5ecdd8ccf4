#pragma once
#include "game/targets/HumanDeathState.h"

namespace game {

class HostageTarget;

// The hostage's body goes to the level half a second after his death.
class HostageDeathState final : public HumanDeathState<HostageTarget> {};

}  // namespace game
