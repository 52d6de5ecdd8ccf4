#pragma once
#include "game/frame/widgets/PointerRelay.h"

namespace game {

// The relay without a begin-drag action; with no action set it is an area that swallows every touch.
class InteractionEventHandler : public PointerRelay {};

}  // namespace game
