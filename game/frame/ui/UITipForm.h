#pragma once
#include <string>
#include <vector>

#include "game/frame/ui/UGuiForm.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/ui/WeakRef.h"

namespace ui {
class CanvasGroup;
class Node;
class Text;
}  // namespace ui

namespace game {

class ClearTipsEventArgs;
class ShowTipEventArgs;

// The toast form: queued texts shown one at a time on a panel that fades in over a quarter of the
// toast's duration, stays for half of it and fades out over the last quarter, all on real time, so
// toasts play on through slow motion and pause. A text that arrives while a toast shows waits its
// turn; each cycle that ends takes its text off the queue and starts the next one with its own
// duration and height. The queue belongs to the form instance and survives its closing; the cycle
// that runs stops when the form closes.
class UITipForm : public UGuiForm {
public:
    static constexpr float FADE_SHARE = 0.25f;
    static constexpr float HOLD_SHARE = 0.5f;

    UITipForm() = default;
    ~UITipForm() override;

    const std::vector<std::string>& TipQueue() const { return m_TipQueue; }
    ui::Node* ToastPanel() const { return m_ToastPanel.Get(); }
    ui::CanvasGroup* ToastFader() const { return m_ToastFader.Get(); }
    ui::Text* ToastText() const { return m_ToastText.Get(); }

protected:
    void OnBuild(ui::Node& root) override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

private:
    void SubscribeEvents();
    void UnsubscribeEvents();
    void OnShowTip(const ShowTipEventArgs& e);
    void OnClearTips();
    void Refresh(float duration, float positionY);
    void PlayHead(float duration, float positionY);
    void PopHead(float duration, float positionY);
    void StopCycle();
    void SetPanelY(float y) const;

    ui::WeakRef<ui::Node> m_ToastPanel;
    ui::WeakRef<ui::CanvasGroup> m_ToastFader;
    const void* m_FaderTarget = nullptr;  // the fader's tween target, good even once it is gone
    ui::WeakRef<ui::Text> m_ToastText;
    std::vector<std::string> m_TipQueue;
    bool m_CycleRunning = false;
    fw::SubscriptionId m_ShowTipSubscription;
    fw::SubscriptionId m_ClearTipsSubscription;
};

}  // namespace game
