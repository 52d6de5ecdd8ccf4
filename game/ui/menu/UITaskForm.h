#pragma once
// The daily tasks: a row per task, built once, and a countdown to the 05:00 refresh ticking once a
// second while the form is open. A finished task's row opens the award panel, which pays the
// reward once by its close button (reachable after the panel's 3 s intro) or three times after a
// rewarded video. Closing tells the menu whether a reward still waits.
#include <any>
#include <memory>
#include <string_view>
#include <vector>

#include "game/frame/ui/UGuiForm.h"
#include "game/ui/menu/ClaimLatch.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/ui/WeakRef.h"

namespace ui {
class Node;
class Text;
}  // namespace ui

namespace game {

class DataUITask;
class TaskItem;
class TaskRewardEventArgs;
class TimerTask;

class UITaskForm : public UGuiForm {
public:
    static constexpr float AWARD_INTRO_TIME = 3.0f;
    static constexpr float AWARD_BUTTONS_TIME = 0.4f;
    static constexpr float AD_BUTTON_X = 147.0f;
    static constexpr float CLOSE_AWARD_X = -171.0f;
    static constexpr const char* FLY_COIN_KEY = "task";
    static constexpr std::string_view NATIVE_SCENE = "task_award_panel";

    UITaskForm();
    ~UITaskForm() override;

    void BuildItems();
    void SubscribeEvents();
    void UnsubscribeEvents();
    void StartRefreshCountdown();
    void TickRefreshCountdown();
    void RefreshItems();
    void PlayAwardIntro();
    void ShowAwardButtons();
    void OnAwardCloseClick();
    void OnAdClaimClick();
    void ClaimReward(float multiple);
    void OnCloseClick();

    const std::vector<ui::WeakRef<TaskItem>>& Items() const { return m_Items; }
    bool HasRefreshTimer() const { return m_RefreshTimer != nullptr; }
    int RefreshSeconds() const { return m_RefreshSeconds; }

protected:
    void OnBuild(ui::Node& root) override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

private:
    void OnTaskReward(const TaskRewardEventArgs& reward);
    void OnAdClaimResult(bool rewarded);
    void HideAwardPanel();
    void StopRefreshTimer();

    std::vector<ui::WeakRef<TaskItem>> m_Items;
    std::shared_ptr<TimerTask> m_RefreshTimer;
    int m_RefreshSeconds = 0;
    int m_AwardTaskId = 0;
    float m_AwardAmount = 0.0f;
    int m_AdMultiple = 3;
    DataUITask* m_Task = nullptr;
    // From a showing of the award panel to its hiding: the video's answer and the intro's end
    // count only for the panel that started them.
    ClaimLatch m_AwardOpening{"task form"};
    bool m_AwardNativeAd = false;
    std::vector<fw::SubscriptionId> m_Subscriptions;

    ui::WeakRef<ui::Text> m_Countdown;
    ui::WeakRef<ui::Node> m_CloseButton;
    ui::WeakRef<ui::Node> m_RowsParent;
    ui::WeakRef<ui::Node> m_RowTemplate;
    ui::WeakRef<ui::Node> m_AwardPanel;
    ui::WeakRef<ui::Text> m_AwardLabel;
    ui::WeakRef<ui::Text> m_MulLabel;
    ui::WeakRef<ui::Node> m_AdButton;
    ui::WeakRef<ui::Node> m_CloseAwardButton;
};

}  // namespace game
