#pragma once
#include <map>
#include <string>
#include <vector>

#include "game/core/GameDataBase.h"
#include "game/models/TaskRecord.h"
#include "game/models/TaskType.h"

namespace game {

class DRMission;

// The daily tasks: log in, kill enemies (two tasks), pass a level, revive, and a last task that
// is finished once all the others are. Game events count progress; a task whose count reaches its
// target is finished and waits for the player to take its coins in the task form. A new game day
// resets them all. The list is saved as one text; records are matched to mission rows by id.
// The progress saver calls the save hook before the progress is stored.
class DataUITask : public GameDataBase {
public:
    // Counts one event of that type, once the player has reached the level tasks start at.
    void SetAssignmentCount(TaskType type);
    // Counts one event of the running task of that type; a task reaching its target finishes.
    void AddNoFinishAssignmentTimes(TaskType type);
    // Finishes the task of that id, counts one finish-all event and, in the menu, shows its tip;
    // once every other task is finished or taken, the last mission finishes too.
    void FinishAssignmentStatus(int taskId);
    // Some task has its reward waiting.
    bool HasFinishAssignment() const;
    bool IsFinishAssignment(int taskId) const;
    // Moves a finished task to taken and answers whether it did: the form pays only then.
    bool SetAssignmentByGetReward(int taskId);
    // The record's coins from its row and the current level's total reward.
    void ResfreshGold(TaskRecord& record) const;
    // A new day: every task running again from 0, tips unshown, coins recomputed.
    void ResetAssignment();
    // Whole seconds from now to the next local 05:00.
    int GetAssignmentTime();
    // The row's localized name; empty without a row.
    std::string GetTaskName(int taskId) const;
    // Shows the tip of every finished task whose tip has not been shown.
    void FnishShowAssignmentTips();
    std::vector<TaskRecord>& GetAssignmentInfoList() { return m_AssignmentList; }
    const std::vector<TaskRecord>& GetAssignmentInfoList() const { return m_AssignmentList; }
    // Coins of a task: the row's float reward widened exactly, times the level's total, truncated.
    static int GoldFor(float goldReward, double levelTotalReward);
    // Events counted so far by the task of that type; 0 without one.
    int AssignmentProgress(TaskType type) const;
    virtual void SaveAssignment();
    // Runs in its slot of every progress save.
    SaveSlot SaveOrder() const override { return SaveSlot::Task; }
    void OnSave() override { SaveAssignment(); }

    // The tip's two parameters: seconds shown and height on screen.
    static constexpr float FINISH_TIP_DURATION = 2.0f;
    static constexpr float FINISH_TIP_POSITION_Y = 185.0f;

protected:
    void OnLoad() override;

private:
    // One record per mission row in table order: the saved one of that id, else a fresh one.
    void InitAssignmentConfig(const std::vector<TaskRecord>& saved);
    TaskRecord* FindRecord(int taskId);
    const TaskRecord* FindRecord(int taskId) const;
    TaskRecord FreshRecord(const DRMission& row) const;
    int GoldOf(const DRMission& row) const;

    std::vector<TaskRecord> m_AssignmentList;
    std::map<int, const DRMission*> m_DrTaskDic;
    std::int64_t m_AssignmentRefreshTime = 0;  // the next 05:00 last computed, UTC milliseconds
};

}  // namespace game
