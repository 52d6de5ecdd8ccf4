#pragma once
#include "game/events/SignalEventArgs.h"

namespace game {

// An online box was put into the box list.
class OnlineBoxCloseEventArgs final : public SignalEventArgs<OnlineBoxCloseEventArgs> {};

}  // namespace game
