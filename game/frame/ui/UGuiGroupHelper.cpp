#include "game/frame/ui/UGuiGroupHelper.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Node.h"

namespace game {

void UGuiGroupHelper::OnAwake()
{
    // Touches reach every canvas of the tree, so the group needs no hit-tester of its own.
    m_CachedCanvas = &GetNode().GetOrAddComponent<ui::Canvas>();
}

void UGuiGroupHelper::OnUpdate(float dt, float unscaledDt)
{
    (void)dt;
    (void)unscaledDt;
    if (m_Started) return;
    m_Started = true;
    if (ui::Canvas* canvas = m_CachedCanvas.Get()) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(m_Depth * DepthFactor);
    }
    GetNode().Transform().StretchToParent();
}

void UGuiGroupHelper::SetDepth(int depth)
{
    m_Depth = depth;
    if (ui::Canvas* canvas = m_CachedCanvas.Get()) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(depth * DepthFactor);
    }
}

}  // namespace game
