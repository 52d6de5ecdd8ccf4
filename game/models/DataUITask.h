#pragma once
#include <map>

#include "game/core/GameDataBase.h"
#include "game/models/TaskType.h"

namespace game {

// Daily tasks. So far the progress counted per task type; the task records, their rewards and
// their saving come with the task feature.
// The progress saver calls the save hook before the progress is stored.
class DataUITask : public GameDataBase {
public:
    // Counts one step of that task, once the player has reached the level the tasks start at.
    void SetAssignmentCount(TaskType type);
    // Steps counted today for a task type.
    int AssignmentProgress(TaskType type) const;
    // A new day: every task starts again.
    void ResetAssignment() { m_Progress.clear(); }

    virtual void SaveAssignment();
    // Runs in its slot of every progress save.
    SaveSlot SaveOrder() const override { return SaveSlot::Task; }
    void OnSave() override { SaveAssignment(); }

private:
    std::map<TaskType, int> m_Progress;
};

}  // namespace game
