#pragma once
#include "game/frame/widgets/PointerRelay.h"

namespace game {

// The same relay as PointerEventHandler, kept as a type of its own for the areas that carry it.
class CustomEventHandler : public BeginDragPointerRelay {};

}  // namespace game
