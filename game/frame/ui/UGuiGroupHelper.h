#pragma once
#include "platform/framework/ui/UIGroupHelper.h"
#include "platform/ui/WeakRef.h"

namespace ui {
class Canvas;
}

namespace game {

// The helper the UI component puts on each UI group: the group gets a canvas of its own that sorts
// at the group's depth x DepthFactor, and a rectangle over its parent.
class UGuiGroupHelper : public fw::UIGroupHelper {
public:
    static constexpr int DepthFactor = 10000;

    void SetDepth(int depth) override;
    int Depth() const { return m_Depth; }
    ui::Canvas* CachedCanvas() const { return m_CachedCanvas.Get(); }

protected:
    void OnAwake() override;
    void OnUpdate(float dt, float unscaledDt) override;

private:
    int m_Depth = 0;
    ui::WeakRef<ui::Canvas> m_CachedCanvas;
    bool m_Started = false;
};

}  // namespace game
