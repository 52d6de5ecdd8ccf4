#pragma once
#include "game/events/SignalEventArgs.h"

namespace game {

// The airdrop timer ran out.
class AirdropTimeoutEventArgs final : public SignalEventArgs<AirdropTimeoutEventArgs> {};

}  // namespace game
