#pragma once
#include <glm/glm.hpp>

namespace ui {
class Node;
}

namespace game {

// The menus' ways of showing a widget: switched on and off only when it exists and its state
// differs, or shown by moving, where the widget stays active (its tweens and timers keep running)
// and is parked far out of view instead.
class NodeVisibility {
public:
    static constexpr glm::vec3 HIDDEN_POSITION{50000.0f, 50000.0f, 50000.0f};

    NodeVisibility() = delete;

    static void SetActive(ui::Node* node, bool active);
    static void ShowByMoving(ui::Node* node, bool show);
    static bool IsShownByMoving(const ui::Node* node);
    // Position zero, no rotation, scale 1.
    static void ResetLocal(ui::Node& node);
    static void SetLocalX(ui::Node* node, float x);
};

}  // namespace game
