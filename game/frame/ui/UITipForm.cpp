/*
 * Shows toasts from a queue that ShowTipEventArgs events fill while the form is open. Refresh
 * reveals the panel and starts a cycle if none runs; PlayHead fades the front text in and out, and
 * PopHead then removes it and goes back to Refresh, until the empty queue hides the panel.
 * m_CycleRunning keeps this to one cycle at a time. StopCycle ends a cycle from outside and must
 * run before the form goes away, since the tween callbacks point straight at it.
 */
#include "game/frame/ui/UITipForm.h"

#include "game/frame/ui/SpriteNames.h"

#include "game/events/ClearTipsEventArgs.h"
#include "game/events/ShowTipEventArgs.h"
#include "game/core/GameManager.h"
#include "game/frame/ui/TipComponent.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

constexpr float kPanelWidth = 900.0f;
constexpr float kPanelHeight = 120.0f;
constexpr int kFontSize = 40;

tween::Tween FadeTo(ui::CanvasGroup& fader, float alpha, float duration)
{
    // The tween may outlast the fader, so both of its callbacks go through a weak reference.
    const ui::WeakRef<ui::CanvasGroup> ref(&fader);
    return tween::TweenManager::Current()
        ->ToFloat([ref] { return ref ? ref->Alpha() : 0.0f; },
                  [ref](float a) {
                      if (ui::CanvasGroup* g = ref.Get()) g->SetAlpha(a);
                  },
                  alpha, duration)
        .SetUnscaled()
        .SetTarget(&fader);
}

}  // namespace

UITipForm::~UITipForm() { StopCycle(); }

void UITipForm::OnBuild(ui::Node& root)
{
    ui::Node& panel = root.AddChild("ToastPanel");
    panel.Transform().SetSizeDelta({kPanelWidth, kPanelHeight});
    // The dark panel under the white text: the toast has no art of its own.
    ui::Image& backing = panel.AddComponent<ui::Image>();
    backing.SetSpriteName(std::string(SpriteNames::PanelDark));
    backing.SetType(ui::Image::Type::Sliced);
    m_ToastFader = &panel.AddComponent<ui::CanvasGroup>();
    // Kept as a plain address because StopCycle needs the tween key even when the weak reference
    // has gone empty.
    m_FaderTarget = m_ToastFader.Get();
    ui::Node& label = panel.AddChild("ToastText");
    label.Transform().StretchToParent();
    ui::Text& text = label.AddComponent<ui::Text>();
    text.SetFontSize(kFontSize);
    text.SetAlignment(ui::Text::Anchor::MiddleCenter);
    text.SetRaycastTarget(false);
    m_ToastText = &text;
    m_ToastPanel = &panel;
    // A toast never takes a touch from the screen below it.
    panel.GetComponent<ui::Image>()->SetRaycastTarget(false);
    panel.SetActive(false);
}

void UITipForm::OnInit(const std::any& userData)
{
    UGuiForm::OnInit(userData);
    m_TipQueue.clear();
}

void UITipForm::OnOpen(const std::any& userData)
{
    UGuiForm::OnOpen(userData);
    // The toast moves from its group's node to the tip layer when there is one, and its local
    // placement is reset under the new parent.
    if (ui::Node* layer = GameManager::Tip()->TipLayer()) {
        CachedTransform().SetParent(*layer);
        CachedTransform().Transform().ResetLocal();
    }
    SubscribeEvents();
}

void UITipForm::OnClose(bool isShutdown, const std::any& userData)
{
    UGuiForm::OnClose(isShutdown, userData);
    UnsubscribeEvents();
    // Nothing of a cycle may reach the form once it is closed.
    StopCycle();
}

void UITipForm::SubscribeEvents()
{
    fw::EventComponent* events = GameManager::Event();
    // Dropping the earlier subscriptions first keeps a repeated call from handling each tip twice.
    UnsubscribeEvents();
    m_ShowTipSubscription =
        events->Subscribe<ShowTipEventArgs>([this](const void*, const ShowTipEventArgs& e) { OnShowTip(e); });
    m_ClearTipsSubscription =
        events->Subscribe<ClearTipsEventArgs>([this](const void*, const ClearTipsEventArgs&) { OnClearTips(); });
}

void UITipForm::UnsubscribeEvents()
{
    fw::EventComponent* events = GameManager::Event();
    events->Unsubscribe(m_ShowTipSubscription);
    events->Unsubscribe(m_ClearTipsSubscription);
    m_ShowTipSubscription = {};
    m_ClearTipsSubscription = {};
}

void UITipForm::OnShowTip(const ShowTipEventArgs& e)
{
    if (e.Text().empty()) return;
    m_TipQueue.push_back(e.Text());
    // While a cycle runs, this tip adds only its text: the next cycle takes over the duration and
    // height of the one that ended.
    Refresh(e.Duration(), e.PositionY());
}

void UITipForm::OnClearTips()
{
    // The cycle stops before the queue is emptied, so no fade is left to bring the panel back.
    // With the panel hidden, the next tip starts afresh in Refresh.
    StopCycle();
    if (ui::CanvasGroup* fader = m_ToastFader.Get()) fader->SetAlpha(0.0f);
    m_TipQueue.clear();
    if (ui::Node* panel = m_ToastPanel.Get()) panel->SetActive(false);
}

void UITipForm::Refresh(float duration, float positionY)
{
    ui::Node* panel = m_ToastPanel.Get();
    if (panel == nullptr) return;
    if (m_TipQueue.empty()) {
        panel->SetActive(false);
        SetPanelY(positionY);
        return;
    }
    if (!panel->ActiveSelf()) {
        StopCycle();
        // A hidden panel starts fully transparent, so the first fade runs the whole way from 0 to
        // 1.
        if (ui::CanvasGroup* fader = m_ToastFader.Get()) fader->SetAlpha(0.0f);
        panel->SetActive(true);
        SetPanelY(positionY);
    }
    // One cycle at a time: two on the one panel would take two texts off the queue while the panel
    // showed only one of them.
    if (!m_CycleRunning) PlayHead(duration, positionY);
}

void UITipForm::PlayHead(float duration, float positionY)
{
    ui::CanvasGroup* fader = m_ToastFader.Get();
    if (fader == nullptr || tween::TweenManager::Current() == nullptr) return;
    // The text stays at the front of the queue while it shows; PopHead removes it afterwards. The
    // queue must not be empty here, which Refresh has checked.
    if (ui::Text* text = m_ToastText.Get()) text->SetText(m_TipQueue.front());
    m_CycleRunning = true;
    // A duration of 2 seconds gives 0.5 to fade in, 1 to hold and 0.5 to fade out.
    const float fade = FADE_SHARE * duration;
    const float hold = HOLD_SHARE * duration;
    FadeTo(*fader, 1.0f, fade).OnComplete([this, duration, positionY, fade, hold] {
        ui::CanvasGroup* faderNow = m_ToastFader.Get();
        if (faderNow == nullptr || tween::TweenManager::Current() == nullptr) {
            // Without this the flag would stay set and no later tip could start a cycle.
            m_CycleRunning = false;
            return;
        }
        // The hold is simply the delay before the second fade.
        FadeTo(*faderNow, 0.0f, fade).SetDelay(hold).OnComplete([this, duration, positionY] {
            // Cleared before PopHead, because Refresh starts the next text only when no cycle is
            // running.
            m_CycleRunning = false;
            PopHead(duration, positionY);
        });
    });
}

void UITipForm::PopHead(float duration, float positionY)
{
    if (m_TipQueue.empty()) return;
    m_TipQueue.erase(m_TipQueue.begin());
    Refresh(duration, positionY);
}

void UITipForm::StopCycle()
{
    m_CycleRunning = false;
    if (tween::TweenManager* tweens = tween::TweenManager::Current()) tweens->KillTarget(m_FaderTarget);
}

void UITipForm::SetPanelY(float y) const
{
    ui::Node* panel = m_ToastPanel.Get();
    if (panel == nullptr) return;
    // Only the height changes; x and z keep their values.
    glm::vec3 p = panel->Transform().LocalPosition();
    p.y = y;
    panel->Transform().SetLocalPosition(p);
}

}  // namespace game
