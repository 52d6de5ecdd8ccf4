#pragma once
#include "game/events/SignalEventArgs.h"

namespace game {

// Stop the toast and drop the waiting ones.
class ClearTipsEventArgs final : public SignalEventArgs<ClearTipsEventArgs> {};

}  // namespace game
