#include "game/models/DataUIClockUpdateTask.h"

#include <charconv>
#include <cmath>
#include <string>

#include "game/data/progress/DataManagers.h"
#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtility.h"
#include "game/models/DataLevel.h"
#include "game/models/DataUIAddCoin.h"
#include "game/models/DataUITask.h"
#include "game/services/AnalyticsEvents.h"

namespace game {

void DataUIClockUpdateTask::OnLoad()
{
    m_UpdateTime = 0;
    m_ZeroUpdate = 0.0;
    PlayerDataCenter* store = GetPlayerData();
    if (store == nullptr) return;
    const std::string text = store->GetUpdateTime();
    if (!text.empty()) {
        std::int64_t value = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec == std::errc() && end == text.data() + text.size()) {
            m_UpdateTime = value;
        } else {
            // The day start is set again as on a first run.
            GameLog::LogError("DataUIClockUpdateTask: stored day start '{}' is not a number", text);
        }
    }
    m_ZeroUpdate = store->GetZeroUpdate();
}

bool DataUIClockUpdateTask::CheckUpdateTask()
{
    // The day start is always a local 05:00, so summer time never shifts it to 04:00 or 06:00,
    // and after days away it catches up in one step with a single reset.
    const std::int64_t latest = GameUtility::LatestLocalHourUtcMilliseconds(START_UPDATE_HOUR);
    if (m_UpdateTime == 0) {
        m_UpdateTime = latest;
        return false;
    }
    if (latest <= m_UpdateTime) return false;
    m_UpdateTime = latest;
    return true;
}

bool DataUIClockUpdateTask::DoUpdateTask()
{
    const bool newDay = CheckUpdateTask();
    if (newDay) {
        if (auto* tasks = GetDataManager<DataUITask>()) tasks->ResetAssignment();
        if (auto* coins = GetDataManager<DataUIAddCoin>()) coins->ResetGetCoinAtNextDay();
        AnalyticsEvents::Instance().GetSessionData().ResetDailyCounters();
    }
    // The save moment is local wall-clock seconds, so its date read without a zone is the local
    // date of the save.
    const bool otherDate =
        !GameUtility::IsSameDay(GameUtility::FromUnixSeconds(m_ZeroUpdate), GameUtility::GetLocalNow());
    if (m_ZeroUpdate == 0.0 || otherDate) {
        if (auto* level = GetDataManager<DataLevel>()) level->ResetCurBattleCount();
    }
    return newDay;
}

void DataUIClockUpdateTask::SaveTimeTask()
{
    PlayerDataCenter* store = GetPlayerData();
    if (store == nullptr) return;
    store->SetUpdateTime(std::to_string(m_UpdateTime));
    m_ZeroUpdate = std::floor(GameUtility::GetNowTotalSeconds());
    store->SetZeroUpdate(m_ZeroUpdate);
}

}  // namespace game
