#pragma once
#include "platform/ui/Component.h"
#include "platform/ui/IRaycastFilter.h"

namespace ui {

// Clips its subtree to the node's rectangle without a stencil (rectangular clipping, as scroll
// views use); for touches it acts like Mask.
class RectMask2D : public Component, public IRaycastFilter {
public:
    bool IsRaycastLocationValid(glm::vec2 screenPoint) const override;

    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
};

}  // namespace ui
