#pragma once
#include "game/events/SignalEventArgs.h"

namespace game {

// A signal to the battle HUD.
class BattleSignalEventArgs final : public SignalEventArgs<BattleSignalEventArgs> {};

}  // namespace game
