#pragma once
// The analytics counters kept in the player's progress: read when the progress loads, written
// back at every progress save. The analytics facade counts into the run's one (Instance()).
#include <array>
#include <string>
#include <vector>

#include "game/core/GameSingleton.h"
#include "game/targets/TargetType.h"

namespace game {

class PlayerDataCenter;

class AnalyticsSessionData : public GameSingleton<AnalyticsSessionData> {
public:
    AnalyticsSessionData() = default;

    static constexpr int DAY_COUNT = 7;
    using DayCounts = std::array<int, DAY_COUNT>;

    // Reads every stored counter (and starts the battle count of the run at 0) through the progress store of DataGamePrefs; a blank install date
    // becomes today's date. Damaged texts read as 0.
    void Load();
    // Writes them all back with the matching setters.
    void Save() const;

    // Battles started in this run; not stored.
    int BattleCount() const { return m_BattleCount; }
    void AddBattleCount() { ++m_BattleCount; }

    // A new game day: today's rewarded-video and interstitial counts start again.
    void ResetDailyCounters();
    // A blank (or white-space) install date becomes today's date key.
    void EnsureInstallDate();

    // A finished rewarded video, a shown interstitial: the total and today's counts.
    void AddRewardedVideoCounts();
    void AddInterstitialCounts();
    // The last finished rewarded video of this run, whole seconds; 0 = none yet.
    double LastRewardedVideoTime() const { return m_LastRewardedVideoTime; }
    void MarkRewardedVideoTime();
    // Counts now on its day of the first seven after the first counted one and answers the day
    // index (a clock set back counts as day 0); from index 7 nothing is counted.
    int CountRewardedVideoDay();
    int CountInterstitialDay();
    int GetRewardedVideoDayCount(int day) const;
    int GetInterstitialDayCount(int day) const;
    // Whole calendar days from the start to now, both as local dates.
    static int DaysBetween(double startSeconds, double nowSeconds);

    // A target of this kind was killed: it joins the level's and the wave's kill lists.
    void AddKilledTarget(TargetType type);
    void ClearLevelKills() { m_LevelKills.clear(); }
    void ClearWaveKills() { m_WaveKills.clear(); }
    const std::vector<TargetType>& LevelKills() const { return m_LevelKills; }
    const std::vector<TargetType>& WaveKills() const { return m_WaveKills; }

    // The same, on a given store.
    void Load(PlayerDataCenter& store);
    void Save(PlayerDataCenter& store) const;

    const std::string& InstallDate() const { return m_InstallDate; }
    int AnalyticsCounter() const { return m_AnalyticsCounter; }
    int TotalRewardedVideoCount() const { return m_TotalRewardedVideoCount; }
    int TotalInterstitialCount() const { return m_TotalInterstitialCount; }
    int TodayRewardedVideoCount() const { return m_TodayRewardedVideoCount; }
    int TodayInterstitialCount() const { return m_TodayInterstitialCount; }
    double RewardedVideoStartTime() const { return m_RewardedVideoStartTime; }
    double InterstitialStartTime() const { return m_InterstitialStartTime; }
    const DayCounts& RewardedVideoDayCounts() const { return m_RewardedVideoDayCounts; }
    const DayCounts& InterstitialDayCounts() const { return m_InterstitialDayCounts; }

    // Seven integers joined by commas, and back: the first seven pieces, a piece that is not an
    // integer (or missing) reading as 0.
    static std::string JoinDayCounts(const DayCounts& counts);
    static DayCounts ParseDayCounts(const std::string& text);

private:
    static int CountDay(double& startTime, DayCounts& counts);

    int m_BattleCount = 0;
    double m_LastRewardedVideoTime = 0.0;
    std::string m_InstallDate;
    int m_AnalyticsCounter = 0;
    int m_TotalRewardedVideoCount = 0;
    int m_TotalInterstitialCount = 0;
    int m_TodayRewardedVideoCount = 0;
    int m_TodayInterstitialCount = 0;
    double m_RewardedVideoStartTime = 0.0;  // 0: not started
    double m_InterstitialStartTime = 0.0;
    DayCounts m_RewardedVideoDayCounts{};
    DayCounts m_InterstitialDayCounts{};
    std::vector<TargetType> m_LevelKills;
    std::vector<TargetType> m_WaveKills;
};

}  // namespace game
