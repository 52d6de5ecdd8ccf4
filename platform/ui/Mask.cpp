/*
 * Tests screen points against the mask's rectangle and counts the masks above a node by walking up
 * its parents.
 */
#include "platform/ui/Mask.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Node.h"

namespace ui {

bool Mask::IsRaycastLocationValid(glm::vec2 screenPoint) const
{
    return !IsActiveAndEnabled() || Transform().ContainsScreenPoint(screenPoint);
}

int Mask::StencilDepth(const Node& node)
{
    const auto sortsItself = [](const Node& n) {
        const Canvas* canvas = n.GetComponent<Canvas>();
        return canvas != nullptr && (canvas->OverrideSorting() || canvas->IsRootCanvas());
    };
    int depth = 0;
    if (sortsItself(node)) {
        return depth;
    }
    for (const Node* n = node.Parent(); n != nullptr; n = n->Parent()) {
        // Several active masks on one node count once.
        for (const Mask* mask : n->GetComponents<Mask>()) {
            if (mask->IsActiveAndEnabled()) {
                ++depth;
                break;
            }
        }
        // Tested after the node's own masks, so a mask on the self-sorting canvas still counts.
        if (sortsItself(*n)) {
            break;
        }
    }
    return depth;
}

}  // namespace ui
