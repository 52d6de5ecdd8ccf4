#pragma once
#include "platform/ui/Sprite.h"

namespace ui {

// The sprites a selectable widget swaps onto its target image in each state; an empty slot shows
// the image's own sprite.
struct SpriteState {
    Sprite Highlighted;
    Sprite Pressed;
    Sprite Disabled;
};

}  // namespace ui
