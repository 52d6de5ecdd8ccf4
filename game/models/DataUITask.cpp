#include "game/models/DataUITask.h"

#include "game/services/RemoteSwitches.h"

namespace game {

void DataUITask::SetAssignmentCount(TaskType type)
{
    if (!RemoteSwitches::Instance().IsTaskLevelReached()) return;
    ++m_Progress[type];
}

int DataUITask::AssignmentProgress(TaskType type) const
{
    const auto it = m_Progress.find(type);
    return it != m_Progress.end() ? it->second : 0;
}

void DataUITask::SaveAssignment() {}

}  // namespace game
