#pragma once
#include "game/targets/OutlineHighlight.h"

namespace game {

// The highlight of a person's renderers; it behaves as every highlight does.
class HumanOutlineHighlight : public OutlineHighlight {
public:
    static constexpr const char* TypeName = "HumanOutlineHighlight";
    using OutlineHighlight::OutlineHighlight;
};

}  // namespace game
