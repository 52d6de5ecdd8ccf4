#pragma once
#include "platform/ui/Component.h"
#include "platform/ui/IRaycastFilter.h"

namespace ui {

class Node;

// Alpha, interactability and touch blocking for a whole subtree. Groups combine down the tree
// (alphas multiply, the two flags must all be on) until a group that ignores its parent groups.
class CanvasGroup : public Component, public IRaycastFilter {
public:
    float Alpha() const { return m_Alpha; }
    // Clamped to [0, 1].
    void SetAlpha(float alpha);
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool on) { m_Interactable = on; }
    bool BlocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool on) { m_BlocksRaycasts = on; }
    bool IgnoreParentGroups() const { return m_IgnoreParentGroups; }
    void SetIgnoreParentGroups(bool on) { m_IgnoreParentGroups = on; }

    bool IsRaycastLocationValid(glm::vec2 screenPoint) const override;

    // Through every enabled group at and above the node.
    static float EffectiveAlpha(const Node& node);
    static bool AllowsInteraction(const Node& node);

    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

private:
    float m_Alpha = 1.0f;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
    bool m_IgnoreParentGroups = false;
};

}  // namespace ui
