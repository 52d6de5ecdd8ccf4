#pragma once
#include "platform/ui/Mask.h"

namespace game {

// The mask for areas that hold sprites: it clips and filters touches as the plain UI mask does.
class SpriteClipMask : public ui::Mask {
public:
    std::unique_ptr<ui::Component> Clone() const override { return CloneAs(*this); }
};

}  // namespace game
