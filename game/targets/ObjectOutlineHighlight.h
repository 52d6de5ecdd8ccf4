#pragma once
#include "game/targets/OutlineHighlight.h"

namespace game {

// The highlight of an object's or a vehicle's renderers; it behaves as every highlight does.
class ObjectOutlineHighlight : public OutlineHighlight {
public:
    static constexpr const char* TypeName = "ObjectOutlineHighlight";
    using OutlineHighlight::OutlineHighlight;
};

}  // namespace game
