/*
 * Moves each daily task from running to finished to taken, and back to running on a reset. Events
 * enter through SetAssignmentCount, which checks the level gate, and are counted in
 * AddNoFinishAssignmentTimes; a reached target leads to FinishAssignmentStatus. That method counts
 * an event for the finish-all task, so the same path can run once more inside itself. Changes stay
 * in memory until SaveAssignment hands the list to the progress store.
 */
#include "game/models/DataUITask.h"

#include <algorithm>

#include "game/data/tables/DRMission.h"
#include "game/data/tables/TextId.h"
#include "game/events/ShowTipEventArgs.h"
#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtility.h"
#include "game/models/DataLevel.h"
#include "game/data/progress/DataManagers.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/RemoteSwitches.h"
#include "platform/framework/data/DataTableComponent.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/framework/localization/LocalizationComponent.h"
#include "game/core/PhaseProcedure.h"

namespace game {

namespace {
constexpr int START_UPDATE_HOUR = 5;

bool InMenu() { return PhaseProcedure::IsCurrent(GamePhase::Menu); }
}  // namespace

void DataUITask::OnLoad()
{
    m_AssignmentList.clear();
    m_DrTaskDic.clear();
    std::vector<TaskRecord> saved;
    if (PlayerDataCenter* store = GetPlayerData()) {
        const std::string text = store->GetAssignment();
        int dropped = 0;
        saved = TaskRecord::ParseList(text, &dropped);
        // A dropped record does not remove its task: InitAssignmentConfig finds nothing saved for
        // that row and starts it fresh.
        if (dropped > 0) GameLog::LogError("DataUITask: {} unreadable task record(s) dropped from '{}'", dropped, text);
    }
    InitAssignmentConfig(saved);
}

void DataUITask::InitAssignmentConfig(const std::vector<TaskRecord>& saved)
{
    const fw::DataTableComponent* tables = GameManager::DataTable();
    const auto* table = tables->GetDataTable<DRMission>();
    if (table == nullptr) return;
    for (const DRMission* row : table->GetAllDataRows()) {
        // A repeated row id is skipped, so the list holds one record per id and FindRecord has a
        // single answer.
        if (!m_DrTaskDic.emplace(row->Id(), row).second) continue;
        const auto it = std::find_if(saved.begin(), saved.end(),
                                     [&](const TaskRecord& record) { return record.TaskId == row->Id(); });
        // A saved record is taken over whole, with its stored target and coins; the row's values
        // fill only a fresh record.
        m_AssignmentList.push_back(it != saved.end() ? *it : FreshRecord(*row));
    }
    for (const TaskRecord& record : saved) {
        if (m_DrTaskDic.count(record.TaskId) == 0)
            GameLog::LogWarning("DataUITask: saved task {} has no mission row and is dropped", record.TaskId);
    }
}

TaskRecord DataUITask::FreshRecord(const DRMission& row) const
{
    TaskRecord record;
    record.TaskId = row.Id();
    record.State = TaskRecord::RUNNING;
    record.GoldReward = GoldOf(row);
    record.DiamondReward = static_cast<int>(row.GFDiamondReward());
    record.LastMission = row.GFLastMission();
    record.Progress = 0;
    record.Target = row.GFMissionCount();
    record.TipShown = 0;
    return record;
}

int DataUITask::GoldOf(const DRMission& row) const
{
    const DataLevel* level = GetDataManager<DataLevel>();
    const double total = level != nullptr ? level->GetCurLevelTotalReward() : 0.0;
    return GoldFor(row.GFGoldReward(), total);
}

int DataUITask::GoldFor(float goldReward, double levelTotalReward)
{
    // The float widens exactly: 0.7 stays a hair below 0.7, so 0.7 x 100 pays 69.
    return static_cast<int>(static_cast<double>(goldReward) * levelTotalReward);
}

TaskRecord* DataUITask::FindRecord(int taskId)
{
    const auto it = std::find_if(m_AssignmentList.begin(), m_AssignmentList.end(),
                                 [taskId](const TaskRecord& record) { return record.TaskId == taskId; });
    return it != m_AssignmentList.end() ? &*it : nullptr;
}

// Borrows the other overload's search. Casting const away is harmless here because that search
// only reads, and the result is const again.
const TaskRecord* DataUITask::FindRecord(int taskId) const { return const_cast<DataUITask*>(this)->FindRecord(taskId); }

void DataUITask::SaveAssignment()
{
    if (PlayerDataCenter* store = GetPlayerData()) store->SetAssignment(TaskRecord::ListToText(m_AssignmentList));
}

void DataUITask::SetAssignmentCount(TaskType type)
{
    // Events that come before the level is reached are not kept for later.
    if (!RemoteSwitches::Instance().IsTaskLevelReached()) return;
    AddNoFinishAssignmentTimes(type);
}

void DataUITask::AddNoFinishAssignmentTimes(TaskType type)
{
    // The TaskType value doubles as the mission row id, so the enum and the table must agree.
    TaskRecord* record = FindRecord(static_cast<int>(type));
    // Finished and taken tasks no longer count. With a target of 3, the third event finishes the
    // task and a fourth leaves its progress at 3.
    if (record == nullptr || record->State != TaskRecord::RUNNING) return;
    record->Progress += 1;
    if (record->Progress >= record->Target) FinishAssignmentStatus(record->TaskId);
}

void DataUITask::FinishAssignmentStatus(int taskId)
{
    int lastIndex = -1;
    for (std::size_t i = 0; i < m_AssignmentList.size(); ++i) {
        if (m_AssignmentList[i].TaskId == taskId) {
            AnalyticsEvents::Instance().TasksSucceed(taskId);
            // Set before the nested count below. When the finish-all task itself finishes, the
            // event it raises finds it no longer running, and the recursion ends there.
            m_AssignmentList[i].State = TaskRecord::FINISHED;
            // May finish the finish-all task in turn; records are looked up again by index.
            SetAssignmentCount(TaskType::FinishAllTask);
            // Outside the menu the tip flag stays 0, so a later FnishShowAssignmentTips call still
            // shows the tip.
            if (InMenu()) FnishShowAssignmentTips();
        }
        // If several records are marked as last mission, the one furthest down the list is used.
        if (m_AssignmentList[i].LastMission == 1) lastIndex = static_cast<int>(i);
    }
    if (lastIndex < 0) return;
    for (std::size_t i = 0; i < m_AssignmentList.size(); ++i) {
        // One other running task is enough to hold the last mission back; finished and taken ones
        // both count as done.
        if (static_cast<int>(i) != lastIndex && m_AssignmentList[i].State == TaskRecord::RUNNING) return;
    }
    // Only a running last mission finishes here: a finished or taken one keeps its state, so its
    // reward is never offered twice.
    TaskRecord& last = m_AssignmentList[static_cast<std::size_t>(lastIndex)];
    if (last.State != TaskRecord::RUNNING) return;
    // Progress is left as it was, so the last mission can finish below its target. The tip call
    // above has already run, so this task's tip waits for the next one.
    last.State = TaskRecord::FINISHED;
    AnalyticsEvents::Instance().TasksSucceed(last.TaskId);
}

bool DataUITask::HasFinishAssignment() const
{
    return std::any_of(m_AssignmentList.begin(), m_AssignmentList.end(),
                       [](const TaskRecord& record) { return record.State == TaskRecord::FINISHED; });
}

bool DataUITask::IsFinishAssignment(int taskId) const
{
    const TaskRecord* record = FindRecord(taskId);
    return record != nullptr && record->State == TaskRecord::FINISHED;
}

bool DataUITask::SetAssignmentByGetReward(int taskId)
{
    TaskRecord* record = FindRecord(taskId);
    if (record == nullptr || record->State != TaskRecord::FINISHED) return false;
    record->State = TaskRecord::TAKEN;
    return true;
}

void DataUITask::ResfreshGold(TaskRecord& record) const
{
    const auto it = m_DrTaskDic.find(record.TaskId);
    // A record whose id has no row keeps the coins it had.
    if (it != m_DrTaskDic.end()) record.GoldReward = GoldOf(*it->second);
}

// Target, diamond reward and last-mission mark are left as they are. The coins are recomputed from
// the current level, so they follow the player's advance from one reset to the next.
void DataUITask::ResetAssignment()
{
    for (TaskRecord& record : m_AssignmentList) {
        record.State = TaskRecord::RUNNING;
        record.Progress = 0;
        record.TipShown = 0;
        ResfreshGold(record);
    }
}

int DataUITask::GetAssignmentTime()
{
    // Computed anew on each call, so the countdown rolls over by itself: at 04:00 it gives 3600
    // seconds, at 06:00 it gives 82800, barring a clock change in between.
    m_AssignmentRefreshTime = GameUtility::NextLocalHourUtcMilliseconds(START_UPDATE_HOUR);
    return static_cast<int>((m_AssignmentRefreshTime - GameUtility::GetUtcMilliseconds()) / 1000);
}

std::string DataUITask::GetTaskName(int taskId) const
{
    const auto it = m_DrTaskDic.find(taskId);
    const fw::LocalizationComponent* texts = GameManager::Localization();
    if (it == m_DrTaskDic.end() || texts == nullptr) return {};
    return texts->GetString(it->second->ShowTaskName());
}

void DataUITask::FnishShowAssignmentTips()
{
    const fw::LocalizationComponent* texts = GameManager::Localization();
    for (TaskRecord& record : m_AssignmentList) {
        if (record.State != TaskRecord::FINISHED || record.TipShown != 0) continue;
        // Marked before the text is built, so a finished task gets one attempt until
        // ResetAssignment clears the flag, even when there is no localization component.
        record.TipShown = 1;
        if (texts == nullptr) continue;
        const auto it = m_DrTaskDic.find(record.TaskId);
        const std::string name =
            it != m_DrTaskDic.end() ? texts->GetString(it->second->ShowTaskName(), record.Target) : std::string();
        // Two lookups nest: the task name takes the target as its argument, and the tip then takes
        // that name. The tip's key is the TextId number written as text.
        const std::string text = texts->GetString(std::to_string(static_cast<int>(TextId::TaskFinishTip)), name);
        GameManager::Event()->Fire(this, ShowTipEventArgs::Create(text, FINISH_TIP_DURATION, FINISH_TIP_POSITION_Y));
    }
}

int DataUITask::AssignmentProgress(TaskType type) const
{
    const TaskRecord* record = FindRecord(static_cast<int>(type));
    return record != nullptr ? record->Progress : 0;
}

}  // namespace game
