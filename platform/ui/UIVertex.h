#pragma once
#include <glm/glm.hpp>

namespace ui {

// One vertex of a graphic's mesh, in the graphic's local space.
struct UIVertex {
    glm::vec3 Position{0.0f};
    glm::vec4 Color{1.0f};
    glm::vec2 Uv{0.0f};
};

}  // namespace ui
