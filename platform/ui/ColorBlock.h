#pragma once
#include <glm/glm.hpp>

namespace ui {

// The tints a selectable widget puts on its target graphic in each state.
struct ColorBlock {
    glm::vec4 Normal{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 Highlighted{0.96f, 0.96f, 0.96f, 1.0f};
    glm::vec4 Pressed{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 Disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float ColorMultiplier = 1.0f;
};

}  // namespace ui
