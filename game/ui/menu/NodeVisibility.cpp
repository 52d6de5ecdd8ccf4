/*
 * Shows and hides widgets by active state or by local position, with null pointers ignored.
 */
#include "game/ui/menu/NodeVisibility.h"

#include "platform/ui/Node.h"

namespace game {

void NodeVisibility::SetActive(ui::Node* node, bool active)
{
    if (node != nullptr && node->ActiveSelf() != active) node->SetActive(active);
}

void NodeVisibility::ShowByMoving(ui::Node* node, bool show)
{
    if (node == nullptr) return;
    // Showing goes to local zero, not back to an earlier place, so a widget with an offset of its
    // own loses it.
    node->Transform().SetLocalPosition(show ? glm::vec3(0.0f) : HIDDEN_POSITION);
}

bool NodeVisibility::IsShownByMoving(const ui::Node* node)
{
    // Any place but the exact parking spot counts as shown.
    return node != nullptr && node->Transform().LocalPosition() != HIDDEN_POSITION;
}

void NodeVisibility::ResetLocal(ui::Node& node) { node.Transform().ResetLocal(); }

void NodeVisibility::SetLocalX(ui::Node* node, float x)
{
    if (node == nullptr) return;
    glm::vec3 p = node->Transform().LocalPosition();
    p.x = x;
    node->Transform().SetLocalPosition(p);
}

}  // namespace game
