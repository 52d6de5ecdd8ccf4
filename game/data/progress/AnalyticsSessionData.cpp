/*
 * Holds the analytics counters in memory between a Load from the progress store and a Save back to
 * it. Counting changes only the members, so new values reach the store at the next Save. Rewarded
 * videos and interstitials are tracked alike, each with a total, a count for today and a seven-day
 * table that CountDay fills from a stored start time. The kill lists, battle count and last video
 * time belong to the run and are not saved.
 */
#include "game/data/progress/AnalyticsSessionData.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "game/data/progress/DataGamePrefs.h"
#include "game/data/progress/ProgressValueText.h"
#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtility.h"
#include "platform/framework/data/DataComponent.h"

namespace game {

namespace {

// Looks the store up afresh on each call and gives null if the data component, its DataGamePrefs
// or the player data is missing. Load and Save then log an error and change nothing.
PlayerDataCenter* ProgressStore()
{
    const fw::DataComponent* data = GameManager::Data();
    const DataGamePrefs* prefs = data != nullptr ? data->Get<DataGamePrefs>() : nullptr;
    return prefs != nullptr ? prefs->PlayerData() : nullptr;
}

std::string TodayDateKey()
{
    // Both calls work on local wall-clock seconds without a zone conversion, so the key names the
    // local date.
    return GameUtility::GetDateKey(GameUtility::FromUnixSeconds(GameUtility::GetNowTotalSeconds()));
}

}  // namespace

void AnalyticsSessionData::Load()
{
    if (PlayerDataCenter* store = ProgressStore()) {
        Load(*store);
    } else {
        GameLog::LogError("AnalyticsSessionData: no progress store to load from");
    }
}

void AnalyticsSessionData::Save() const
{
    if (PlayerDataCenter* store = ProgressStore()) {
        Save(*store);
    } else {
        GameLog::LogError("AnalyticsSessionData: no progress store to save to");
    }
}

void AnalyticsSessionData::Load(PlayerDataCenter& store)
{
    // A new run: its battles, its last rewarded video and its kills start empty.
    m_BattleCount = 0;
    m_LastRewardedVideoTime = 0.0;
    m_LevelKills.clear();
    m_WaveKills.clear();
    m_InstallDate = store.GetInstallDate();
    // Must follow the read above, because it tests the value just loaded.
    EnsureInstallDate();
    m_AnalyticsCounter = store.GetAnalyticsCounter();
    m_TotalRewardedVideoCount = store.GetTotalRewardedVideoCount();
    m_TotalInterstitialCount = store.GetTotalInterstitialCount();
    m_TodayRewardedVideoCount = store.GetTodayRewardedVideoCount();
    m_TodayInterstitialCount = store.GetTodayInterstitialCount();
    // A start time that cannot be parsed becomes 0.0, which CountDay takes as not started: the
    // next counted video sets a new start and lands on day 0.
    m_RewardedVideoStartTime = ProgressValueText::ParseDouble(store.GetRewardedVideoStartTime()).value_or(0.0);
    m_InterstitialStartTime = ProgressValueText::ParseDouble(store.GetInterstitialStartTime()).value_or(0.0);
    m_RewardedVideoDayCounts = ParseDayCounts(store.GetRewardedVideoDayCounts());
    m_InterstitialDayCounts = ParseDayCounts(store.GetInterstitialDayCounts());
}

void AnalyticsSessionData::Save(PlayerDataCenter& store) const
{
    store.SetInstallDate(m_InstallDate);
    store.SetAnalyticsCounter(m_AnalyticsCounter);
    store.SetTotalRewardedVideoCount(m_TotalRewardedVideoCount);
    store.SetTotalInterstitialCount(m_TotalInterstitialCount);
    store.SetTodayRewardedVideoCount(m_TodayRewardedVideoCount);
    store.SetTodayInterstitialCount(m_TodayInterstitialCount);
    store.SetRewardedVideoStartTime(ProgressValueText::FormatDouble(m_RewardedVideoStartTime));
    store.SetRewardedVideoDayCounts(JoinDayCounts(m_RewardedVideoDayCounts));
    store.SetInterstitialStartTime(ProgressValueText::FormatDouble(m_InterstitialStartTime));
    store.SetInterstitialDayCounts(JoinDayCounts(m_InterstitialDayCounts));
}

std::string AnalyticsSessionData::JoinDayCounts(const DayCounts& counts)
{
    return fmt::format("{}", fmt::join(counts, ","));
}

AnalyticsSessionData::DayCounts AnalyticsSessionData::ParseDayCounts(const std::string& text)
{
    // Starts at zero so that days the text does not reach read as 0: "3,x,2" gives 3, 0, 2 and
    // four more zeros.
    DayCounts counts{};
    std::size_t start = 0;
    // start may equal the text's size, after a trailing comma or for an empty text; substr allows
    // that and yields an empty piece.
    for (int day = 0; day < DAY_COUNT && start <= text.size(); ++day) {
        const std::size_t comma = text.find(',', start);
        const std::string_view piece =
            std::string_view(text).substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        counts[static_cast<std::size_t>(day)] = ProgressValueText::ParseInt(piece).value_or(0);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return counts;
}

// Does not check the date itself, so the caller decides when a new day has begun. Totals and the
// seven-day tables are left alone.
void AnalyticsSessionData::ResetDailyCounters()
{
    m_TodayRewardedVideoCount = 0;
    m_TodayInterstitialCount = 0;
}

void AnalyticsSessionData::EnsureInstallDate()
{
    if (ProgressValueText::IsBlank(m_InstallDate)) m_InstallDate = TodayDateKey();
}

// Leaves the seven-day table and the last video time untouched; CountRewardedVideoDay and
// MarkRewardedVideoTime are separate calls.
void AnalyticsSessionData::AddRewardedVideoCounts()
{
    ++m_TotalRewardedVideoCount;
    ++m_TodayRewardedVideoCount;
}

void AnalyticsSessionData::AddInterstitialCounts()
{
    ++m_TotalInterstitialCount;
    ++m_TodayInterstitialCount;
}

void AnalyticsSessionData::MarkRewardedVideoTime() { m_LastRewardedVideoTime = GameUtility::GetTimeStamp(); }

int AnalyticsSessionData::DaysBetween(double startSeconds, double nowSeconds)
{
    using std::chrono::days;
    // Each reading is cut to its date before subtracting, so date changes are counted, not 24-hour
    // spans: 86390 and 86410 are 20 seconds apart but give 1. The result is negative when now lies
    // on an earlier date.
    const auto start = std::chrono::floor<days>(GameUtility::FromUnixSeconds(startSeconds));
    const auto now = std::chrono::floor<days>(GameUtility::FromUnixSeconds(nowSeconds));
    return static_cast<int>((now - start).count());
}

int AnalyticsSessionData::CountDay(double& startTime, DayCounts& counts)
{
    const double now = GameUtility::GetNowSeconds();
    // The first counted event fixes the start through the reference; it is not moved afterwards,
    // so the seven days do not slide.
    if (startTime == 0.0) startTime = now;
    // The clamp keeps a clock set back from producing a negative array index. An index of 7 or
    // more is still returned, only not counted.
    const int index = std::max(0, DaysBetween(startTime, now));
    if (index < DAY_COUNT) ++counts[static_cast<std::size_t>(index)];
    return index;
}

int AnalyticsSessionData::CountRewardedVideoDay()
{
    return CountDay(m_RewardedVideoStartTime, m_RewardedVideoDayCounts);
}

int AnalyticsSessionData::CountInterstitialDay() { return CountDay(m_InterstitialStartTime, m_InterstitialDayCounts); }

int AnalyticsSessionData::GetRewardedVideoDayCount(int day) const
{
    return day >= 0 && day < DAY_COUNT ? m_RewardedVideoDayCounts[static_cast<std::size_t>(day)] : 0;
}

int AnalyticsSessionData::GetInterstitialDayCount(int day) const
{
    return day >= 0 && day < DAY_COUNT ? m_InterstitialDayCounts[static_cast<std::size_t>(day)] : 0;
}

// Each kill is kept in both lists, repeats included and in order, so that clearing the wave's list
// leaves the level's intact.
void AnalyticsSessionData::AddKilledTarget(TargetType type)
{
    m_LevelKills.push_back(type);
    m_WaveKills.push_back(type);
}

}  // namespace game
