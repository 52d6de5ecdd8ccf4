/*
 * Fills a pooled event with a claimed reward's amount, reward choice, icon and task id.
 */
#include "game/events/TaskRewardEventArgs.h"

#include <utility>

namespace game {

fw::PoolPtr<TaskRewardEventArgs> TaskRewardEventArgs::Create(int amount, bool usesFirstReward, ui::Sprite icon,
                                                             int taskId)
{
    auto e = fw::ReferencePool::Acquire<TaskRewardEventArgs>();
    e->m_Amount = amount;
    e->m_UsesFirstReward = usesFirstReward;
    e->m_Icon = std::move(icon);
    e->m_TaskId = taskId;
    return e;
}

// Icon is left as it was.
void TaskRewardEventArgs::Clear()
{
    // Resets the plain values; an icon kept from the last use is replaced by the next Create.
    m_Amount = 0;
    m_UsesFirstReward = false;
    m_TaskId = 0;
}

}  // namespace game
