#pragma once
#include "platform/ui/Component.h"

namespace ui {

// A drawing layer. The top canvas of a tree, and every canvas that overrides sorting, draws at its
// own sorting order (higher on top); any other nested canvas draws within its parent canvas's
// layer. Inside a layer, hierarchy order decides: children over parents, later siblings over
// earlier ones. A disabled canvas hides, and takes no touches for, everything under it.
class Canvas : public Component {
public:
    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }
    bool OverrideSorting() const { return m_OverrideSorting; }
    void SetOverrideSorting(bool on) { m_OverrideSorting = on; }

    // No canvas above this one.
    bool IsRootCanvas() const;
    // The order this canvas's layer draws at: its own when it is a root or overrides sorting,
    // else that of the canvas above it.
    int EffectiveSortingOrder() const;
    // The top-most canvas above (or this one).
    Canvas& RootCanvas();

    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

private:
    const Canvas* ParentCanvas() const;

    int m_SortingOrder = 0;
    bool m_OverrideSorting = false;
};

}  // namespace ui
