/*
 * Ties a form's canvas, alpha and analytics to the hooks of its base class. OnInit puts the canvas
 * and canvas group on the root; OnOpen and OnResume fade the form in, and Close either closes it
 * straight away or starts a routine that fades first. The fades run as routines on the root node,
 * and FadeIn and Close stop the earlier ones first, so that two do not pull at the same alpha.
 * OnDepthChanged shifts the canvases of the tree by one common delta.
 */
#include "game/frame/ui/UGuiForm.h"

#include <memory>
#include <utility>

#include "game/core/GameManager.h"
#include "game/frame/ui/UGuiGroupHelper.h"
#include "game/frame/ui/UIExtension.h"
#include "game/frame/ui/UIRoutine.h"
#include "game/frame/ui/UIRoutineRunner.h"
#include "game/services/AnalyticsEvents.h"
#include "platform/framework/ui/UIForm.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Node.h"

namespace game {

namespace {

// The fade to 0, then the close through the UI component.
class CloseAfterFadeRoutine final : public UIRoutine {
public:
    CloseAfterFadeRoutine(UGuiForm& form, std::unique_ptr<UIRoutine> fade) : m_Form(form), m_Fade(std::move(fade)) {}

    bool Step() override
    {
        // Without a fade (the form has no canvas group) the close comes at the first step;
        // otherwise it comes in the same step in which the fade ends.
        if (m_Fade && m_Fade->Step()) return true;
        UIExtension::CloseUIForm(GameManager::UI(), m_Form);
        return false;
    }

private:
    UGuiForm& m_Form;
    std::unique_ptr<UIRoutine> m_Fade;
};

}  // namespace

void UGuiForm::Close(bool immediately)
{
    StopFades();
    if (immediately) {
        UIExtension::CloseUIForm(GameManager::UI(), *this);
    } else {
        CloseAfterFade(FadeDuration);
    }
}

void UGuiForm::CloseAfterFade(float duration)
{
    ui::CanvasGroup* group = m_FormCanvasGroup.Get();
    if (GetUIForm().Handle() == nullptr) return;
    UIRoutineRunner::Start(
        CachedTransform(),
        std::make_unique<CloseAfterFadeRoutine>(
            *this, group != nullptr ? UIExtension::FadeCanvasGroup(*group, 0.0f, duration) : nullptr));
}

int UGuiForm::GetSortingOrder() const
{
    const ui::Canvas* canvas = m_FormCanvas.Get();
    return canvas != nullptr ? canvas->SortingOrder() : 0;
}

void UGuiForm::ApplySafeArea()
{
    for (const ui::WeakRef<ui::Node>& rect : m_Rect_Anchor) {
        if (ui::Node* node = rect.Get()) AnchorUISafeArea(*node);
    }
}

void UGuiForm::OnInit(const std::any& userData)
{
    FormLogic::OnInit(userData);
    ui::Node& root = CachedTransform();
    ui::Canvas& canvas = root.GetOrAddComponent<ui::Canvas>();
    canvas.SetOverrideSorting(true);
    m_FormCanvas = &canvas;
    // Taken before OnDepthChanged adds any depth to the canvas; read later, it would count that
    // depth twice.
    m_BaseSortingOrder = canvas.SortingOrder();
    m_FormCanvasGroup = &root.GetOrAddComponent<ui::CanvasGroup>();
    ui::RectTransform& t = root.Transform();
    t.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    t.SetAnchoredPosition({0.0f, 0.0f});
    t.SetSizeDelta({0.0f, 0.0f});
    // Touches reach every canvas of the tree, so the form needs no hit-tester of its own.
    ApplySafeArea();
}

void UGuiForm::OnOpen(const std::any& userData)
{
    FormLogic::OnOpen(userData);
    FadeIn();
    AnalyticsEvents::Instance().OpenForm(Name(), true);
}

void UGuiForm::OnRecycle() { FormLogic::OnRecycle(); }

void UGuiForm::OnPause() { FormLogic::OnPause(); }

void UGuiForm::OnReveal() { FormLogic::OnReveal(); }

void UGuiForm::OnClose(bool isShutdown, const std::any& userData)
{
    FormLogic::OnClose(isShutdown, userData);
    if (!isShutdown) AnalyticsEvents::Instance().OpenForm(Name(), false);
}

void UGuiForm::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    FormLogic::OnUpdate(elapseSeconds, realElapseSeconds);
}

void UGuiForm::OnCover() { FormLogic::OnCover(); }

void UGuiForm::OnRefocus(const std::any& userData) { FormLogic::OnRefocus(userData); }

void UGuiForm::OnResume()
{
    FormLogic::OnResume();
    FadeIn();
}

void UGuiForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup)
{
    // Read before anything else: the delta is measured from the order the canvas has now.
    const int oldOrder = GetSortingOrder();
    FormLogic::OnDepthChanged(uiGroupDepth, depthInUIGroup);
    const ui::Node* root = GetUIForm().Handle();
    if (root == nullptr) return;
    m_CanvasBuffer = root->GetComponentsInChildren<ui::Canvas>(true);
    // With base order 5, group depth 2 and depth in group 3, the form canvas goes from 5 to 20305,
    // a delta of 20300, and a nested canvas at 7 goes to 20307. Moving on to depth in group 4 then
    // gives a delta of 100.
    const int delta =
        uiGroupDepth * UGuiGroupHelper::DepthFactor + depthInUIGroup * DepthFactor + m_BaseSortingOrder - oldOrder;
    for (ui::Canvas* canvas : m_CanvasBuffer) canvas->SetSortingOrder(canvas->SortingOrder() + delta);
    m_CanvasBuffer.clear();
}

void UGuiForm::FadeIn()
{
    StopFades();
    ui::CanvasGroup* group = m_FormCanvasGroup.Get();
    if (group == nullptr || GetUIForm().Handle() == nullptr) return;
    if (!m_IsNeedAnim) {
        // A fade stopped halfway leaves its alpha where it was, so full alpha is set here and not
        // taken for granted.
        group->SetAlpha(1.0f);
        return;
    }
    // The routine reads its start at its first step; with the alpha still at 1 it would run from 1
    // to 1 and show no fade.
    group->SetAlpha(0.0f);
    UIRoutineRunner::Start(CachedTransform(), UIExtension::FadeCanvasGroup(*group, 1.0f, FadeDuration));
}

void UGuiForm::StopFades()
{
    // This also drops a close still waiting for its fade-out, so a form that fades in again
    // meanwhile stays open.
    if (ui::Node* root = GetUIForm().Handle()) UIRoutineRunner::StopAll(*root);
}

}  // namespace game
