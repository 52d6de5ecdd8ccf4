#include "platform/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Node.h"

namespace ui {

// A non-finite alpha becomes 0, so the group turns invisible.
void CanvasGroup::SetAlpha(float alpha) { m_Alpha = std::isfinite(alpha) ? std::clamp(alpha, 0.0f, 1.0f) : 0.0f; }

bool CanvasGroup::IsRaycastLocationValid(glm::vec2 screenPoint) const
{
    (void)screenPoint;
    return m_BlocksRaycasts;
}

// Climbs from the node to the root, multiplying the alphas of enabled groups: 0.5 under 0.5 gives
// 0.25. Disabled groups neither dim nor stop the climb.
float CanvasGroup::EffectiveAlpha(const Node& node)
{
    float alpha = 1.0f;
    for (const Node* n = &node; n != nullptr; n = n->Parent()) {
        bool stop = false;
        for (const CanvasGroup* g : n->GetComponents<CanvasGroup>()) {
            if (g->Enabled()) {
                alpha *= g->m_Alpha;
                stop = stop || g->m_IgnoreParentGroups;
            }
        }
        // Checked after the inner loop, so every group on this node counts before the parents are
        // cut off.
        if (stop) {
            break;
        }
    }
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const Node& node)
{
    for (const Node* n = &node; n != nullptr; n = n->Parent()) {
        bool stop = false;
        for (const CanvasGroup* g : n->GetComponents<CanvasGroup>()) {
            if (g->Enabled()) {
                if (!g->m_Interactable) {
                    // Returns before the stop flag matters: a group that ignores its parents can
                    // still block its own subtree.
                    return false;
                }
                stop = stop || g->m_IgnoreParentGroups;
            }
        }
        if (stop) {
            break;
        }
    }
    return true;
}

}  // namespace ui
