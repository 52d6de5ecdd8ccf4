#pragma once
#include <glm/glm.hpp>

namespace ui {

class Graphic;
class Node;

// One graphic under a screen point. Valid until the tree next changes.
struct RaycastResult {
    Node* node = nullptr;
    Graphic* graphic = nullptr;
    int sortingOrder = 0;  // of the layer the graphic draws in
    int depth = 0;         // draw order across the tree; higher draws later, on top
    glm::vec2 screenPosition{0.0f};
};

}  // namespace ui
