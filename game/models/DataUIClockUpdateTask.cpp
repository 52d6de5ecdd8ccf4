#include "game/models/DataUIClockUpdateTask.h"

#include <charconv>
#include <ctime>
#include <string>

#include "game/models/DataManagers.h"
#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/models/DataLevel.h"
#include "game/models/DataUIAddCoin.h"
#include "game/models/DataUITask.h"
#include "game/services/AnalyticsEvents.h"

namespace game {

namespace {
std::tm LocalNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}
}  // namespace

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
    if (m_UpdateTime == 0) {
        std::tm start = LocalNow();
        if (start.tm_hour < START_UPDATE_HOUR) start.tm_mday -= 1;
        start.tm_hour = START_UPDATE_HOUR;
        start.tm_min = 0;
        start.tm_sec = 0;
        start.tm_isdst = -1;
        m_UpdateTime = static_cast<std::int64_t>(std::mktime(&start)) * 1000;
        return false;
    }
    const std::int64_t nowMs = static_cast<std::int64_t>(std::time(nullptr)) * 1000;
    if (nowMs < m_UpdateTime + DAY_MILLISECONDS) return false;
    // One day per check, however many have passed: the day start catches up over later starts.
    m_UpdateTime += DAY_MILLISECONDS;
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
    const std::tm today = LocalNow();
    const std::time_t saved = static_cast<std::time_t>(m_ZeroUpdate);
    std::tm savedDate{};
    gmtime_r(&saved, &savedDate);
    const bool otherDate = savedDate.tm_year != today.tm_year || savedDate.tm_mon != today.tm_mon ||
                           savedDate.tm_mday != today.tm_mday;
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
    m_ZeroUpdate = static_cast<double>(std::time(nullptr));
    store->SetZeroUpdate(m_ZeroUpdate);
}

}  // namespace game
