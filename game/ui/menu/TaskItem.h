#pragma once
// One row of the daily tasks: name, progress, reward and the row's buttons. A finished task's
// claim asks the form for its award panel; the last task is taken straight by a rewarded video.
#include <memory>

#include "game/models/TaskRecord.h"
#include "game/ui/menu/ClaimLatch.h"
#include "platform/ui/Component.h"
#include "platform/ui/WeakRef.h"

namespace ui {
class Image;
class Node;
class Text;
}  // namespace ui

namespace game {

class TaskItem : public ui::Component {
public:
    static constexpr const char* FLY_COIN_KEY = "task_final";

    // Finds the row's widgets by name and binds its buttons.
    void Init(const TaskRecord& record);
    void Refresh(const TaskRecord& record);
    void ShowTask(const TaskRecord& record);
    void RefreshButtons();
    void OnClaimClick();
    void OnAdClaimClick();

    const TaskRecord& Record() const { return m_Record; }
    bool IsFinalTask() const { return m_IsFinalTask; }

    std::unique_ptr<ui::Component> Clone() const override { return CloneAs(*this); }

protected:
    void OnDisable() override { m_Asking.End(); }

private:
    void OnAdClaimResult(bool rewarded);

    TaskRecord m_Record;
    bool m_IsFinalTask = false;
    bool m_Bound = false;
    // From a video request to its answer: an earlier request's answer, a second answer, or one
    // after the row went away no longer counts.
    ClaimLatch m_Asking{"task"};
    ui::WeakRef<ui::Text> m_Name;
    ui::WeakRef<ui::Image> m_NameBackground;
    ui::WeakRef<ui::Image> m_Background;
    ui::WeakRef<ui::Text> m_Progress;
    ui::WeakRef<ui::Text> m_AwardLabel;
    ui::WeakRef<ui::Node> m_AwardBackground;
    ui::WeakRef<ui::Image> m_AwardIcon;
    ui::WeakRef<ui::Node> m_ClaimButton;
    ui::WeakRef<ui::Node> m_AdButton;
    ui::WeakRef<ui::Node> m_ButtonGroup;
    ui::WeakRef<ui::Node> m_AdGroup;
    ui::WeakRef<ui::Node> m_Unfinished;
    ui::WeakRef<ui::Node> m_AdNotYet;
    ui::WeakRef<ui::Node> m_Received;
};

}  // namespace game
