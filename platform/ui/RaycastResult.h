#pragma once
#include <glm/glm.hpp>

namespace ui {

class Graphic;
class Node;

// One graphic under a screen point. Valid until the tree next changes.
struct RaycastResult {
    ui::Node* Node = nullptr;
    ui::Graphic* Graphic = nullptr;
    int SortingOrder = 0;  // of the layer the graphic draws in
    int Depth = 0;         // draw order across the tree; higher draws later, on top
    glm::vec2 ScreenPosition{0.0f};
};

}  // namespace ui
