#pragma once
#include "platform/ui/Component.h"
#include "platform/ui/IRaycastFilter.h"

namespace ui {

class Node;

// Clips its subtree to the node's rectangle: nothing under it is drawn, or hit, outside that
// rectangle. The mask's own graphic is drawn only with showMaskGraphic.
class Mask : public Component, public IRaycastFilter {
public:
    bool ShowMaskGraphic() const { return m_ShowMaskGraphic; }
    void SetShowMaskGraphic(bool on) { m_ShowMaskGraphic = on; }

    bool IsRaycastLocationValid(glm::vec2 screenPoint) const override;

    // The stencil depth of a graphic on this node: how many parents (not the node itself) carry
    // an active mask, counted up to the nearest canvas that sorts itself.
    static int StencilDepth(const Node& node);

    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

private:
    bool m_ShowMaskGraphic = true;
};

}  // namespace ui
