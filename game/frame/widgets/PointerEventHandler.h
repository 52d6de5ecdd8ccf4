#pragma once
#include "game/frame/widgets/PointerRelay.h"

namespace game {

// The relay a form puts on an area to take its drags and touches, the beginning of a drag included.
class PointerEventHandler : public BeginDragPointerRelay {};

}  // namespace game
