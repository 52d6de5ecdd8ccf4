#pragma once
#include "platform/framework/events/EventArgs.h"
#include "platform/framework/base/ReferencePool.h"
#include "platform/ui/Sprite.h"

namespace game {

// A task's reward was claimed: the amount, which of its rewards, the icon and the task. Clear
// leaves Icon as it was.
class TaskRewardEventArgs final : public fw::EventArgs {
public:
    static int EventId() { return fw::EventIdOf<TaskRewardEventArgs>(); }

    TaskRewardEventArgs() = default;

    static fw::PoolPtr<TaskRewardEventArgs> Create(int amount, bool usesFirstReward, ui::Sprite icon, int taskId);

    void Clear() override;
    int Id() const override { return EventId(); }

    int Amount() const { return m_Amount; }
    bool UsesFirstReward() const { return m_UsesFirstReward; }
    const ui::Sprite& Icon() const { return m_Icon; }
    int TaskId() const { return m_TaskId; }

private:
    int m_Amount = 0;
    bool m_UsesFirstReward = false;
    ui::Sprite m_Icon;
    int m_TaskId = 0;
};

}  // namespace game
