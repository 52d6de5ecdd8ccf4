#pragma once
#include <any>
#include <vector>

#include "platform/framework/ui/FormLogic.h"
#include "platform/ui/WeakRef.h"

namespace ui {
class Canvas;
class CanvasGroup;
class Node;
}  // namespace ui

namespace game {

// Base of every game form. Each form becomes a full-screen canvas of its own with override
// sorting; its canvases sort at
//   group depth x 10000 + depth in group x DepthFactor + the form canvas's authored order,
// nested canvases keeping their authored offset from it. Opening and resuming fade the form in
// over FadeDuration of game time (when IsNeedAnim), closing is immediate, the rectangles of
// Rect_Anchor are inset to the safe area once, and every opening and every closing that is not a
// shutdown is reported to analytics by the root object's name.
//
// Derived forms lay out their widgets in OnBuild (setting IsNeedAnim and Rect_Anchor there, as
// the form's asset would) and call the base first in every hook they override.
class UGuiForm : public fw::FormLogic {
public:
    static constexpr int DepthFactor = 100;
    static constexpr float FadeDuration = 0.3f;

    bool IsNeedAnim() const { return m_IsNeedAnim; }
    void SetIsNeedAnim(bool on) { m_IsNeedAnim = on; }
    const std::vector<ui::WeakRef<ui::Node>>& Rect_Anchor() const { return m_Rect_Anchor; }
    void SetRect_Anchor(std::vector<ui::WeakRef<ui::Node>> rects) { m_Rect_Anchor = std::move(rects); }
    // The form canvas's order as authored, read at initialisation.
    int BaseSortingOrder() const { return m_BaseSortingOrder; }
    void SetBaseSortingOrder(int order) { m_BaseSortingOrder = order; }

    ui::Canvas* FormCanvas() const { return m_FormCanvas.Get(); }
    ui::CanvasGroup* FormCanvasGroup() const { return m_FormCanvasGroup.Get(); }

    // Closes the form at once.
    void Close() { Close(true); }
    // Stops the form's fades; then closes at once, or fades out over FadeDuration and closes.
    void Close(bool immediately);
    // The current sorting order of the form's canvas.
    int GetSortingOrder() const;
    // Insets every present rectangle of Rect_Anchor to the safe area.
    void ApplySafeArea();

protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnRecycle() override;
    void OnPause() override;
    void OnReveal() override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnCover() override;
    void OnRefocus(const std::any& userData) override;
    void OnResume() override;
    void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;

    // Fades to alpha 0 over the duration, then closes the form (started by Close(false)).
    void CloseAfterFade(float duration);

private:
    void FadeIn();
    void StopFades();

    bool m_IsNeedAnim = true;
    ui::WeakRef<ui::Canvas> m_FormCanvas;
    ui::WeakRef<ui::CanvasGroup> m_FormCanvasGroup;
    std::vector<ui::Canvas*> m_CanvasBuffer;
    std::vector<ui::WeakRef<ui::Node>> m_Rect_Anchor;
    int m_BaseSortingOrder = 0;
};

}  // namespace game
