/*
 * Limits touches to the node's rectangle; a disabled or inactive mask accepts every point.
 */
#include "platform/ui/RectMask2D.h"

#include "platform/ui/Node.h"

namespace ui {

bool RectMask2D::IsRaycastLocationValid(glm::vec2 screenPoint) const
{
    return !IsActiveAndEnabled() || Transform().ContainsScreenPoint(screenPoint);
}

}  // namespace ui
