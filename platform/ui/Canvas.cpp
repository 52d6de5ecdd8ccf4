/*
 * Resolves nested canvases by climbing from each to the nearest one above, looked up afresh on
 * every call.
 */
#include "platform/ui/Canvas.h"

#include "platform/ui/Node.h"

namespace ui {

const Canvas* Canvas::ParentCanvas() const
{
    // Starting at the parent keeps this canvas from finding itself, which would leave the climbing
    // loops without an end.
    const Node* parent = GetNode().Parent();
    return parent != nullptr ? parent->GetComponentInParent<Canvas>(true) : nullptr;
}

bool Canvas::IsRootCanvas() const { return ParentCanvas() == nullptr; }

int Canvas::EffectiveSortingOrder() const
{
    const Canvas* c = this;
    while (!c->m_OverrideSorting) {
        const Canvas* above = c->ParentCanvas();
        if (above == nullptr) {
            break;
        }
        c = above;
    }
    return c->m_SortingOrder;
}

Canvas& Canvas::RootCanvas()
{
    Canvas* c = this;
    while (const Canvas* above = c->ParentCanvas()) {
        c = const_cast<Canvas*>(above);
    }
    return *c;
}

}  // namespace ui
