#pragma once
#include "game/events/SignalEventArgs.h"

namespace game {

// An enemy bullet hit the player.
class PlayerHitEventArgs final : public SignalEventArgs<PlayerHitEventArgs> {};

}  // namespace game
