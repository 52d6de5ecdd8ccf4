#pragma once
#include "game/events/SignalEventArgs.h"

namespace game {

// The video for an online box was watched to the end.
class OnlineBoxRewardEventArgs final : public SignalEventArgs<OnlineBoxRewardEventArgs> {};

}  // namespace game
