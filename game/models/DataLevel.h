#pragma once
// The level model: the level views, the state of the level being played and its session, and the
// battle counters kept in the progress.
#include <map>

#include "game/core/GameDataBase.h"
#include "game/data/progress/LevelData.h"
#include "game/data/progress/LevelRewardData.h"
#include "game/level/LevelSession.h"
#include "game/models/LevelResult.h"
#include "game/models/LevelState.h"

namespace game {

class LoadSceneFinishEventArgs;

class DataLevel : public GameDataBase {
public:
    static constexpr int NONE_LEVEL_INDEX = -1;

    // The current level id: the stored one, 1 when never stored (or before the progress loads).
    int GetCurLevelID() const;

    // The view of a level id; the highest level's view for an id past it; none otherwise.
    const LevelData* GetLevelData(int levelId) const;
    const LevelRewardData* GetLevelRewardData(int levelId) const;
    int MaxLevel() const { return m_MaxLevel; }

    LevelState GetLevelState() const { return m_LevelState; }
    // The result the result form shows; set to None when a level starts.
    LevelResult GameType() const { return m_GameType; }
    void SetGameType(LevelResult result) { m_GameType = result; }
    // The session of the level being played; none outside a level.
    LevelSession* CurrentLevel() const { return m_CurrentLevel.get(); }
    int CurrentLevelIndex() const { return m_CurrentLevelIndex; }
    bool IsInLevel() const { return m_CurrentLevelIndex != NONE_LEVEL_INDEX; }
    bool IsOpenScope() const { return m_IsOpenScope; }
    bool IsOpeningScope() const { return m_IsOpeningScope; }

    // The single place where the state changes: nothing for the current state; an error and no
    // change without the current level's view; else the state changes and the change is fired.
    void ChangeLevelState(LevelState target);
    // Loads the stored current level: a new session, state Loading, then the level-load event.
    void LoadLevel();
    // The scope has finished opening: Normal, scope open.
    void FinishOpenShootState();
    // A level has ended: a win ends the wave and moves the current and the stored level on, a loss
    // counts a failed battle; then the battle time is taken and the debug form's record of the
    // level is kept. Nothing is written to storage here.
    void EndLevel(bool isWin);
    // The last area's wave has ended; its time is taken.
    void EndWave();
    // Seconds of the last level ended and of the last wave ended.
    double LevelBattleTime() const { return m_LevelBattleTime; }
    double WaveBattleTime() const { return m_WaveBattleTime; }

    int BattleWinTimes() const { return m_BattleWinTimes; }
    int BattleFailTimes() const { return m_BattleFailTimes; }
    int CurDayWinCount() const { return m_CurDayWinCount; }
    int CurDayFailCount() const { return m_CurDayFailCount; }
    // The day's wins and losses start again.
    void ResetCurBattleCount();
    // A try gun was taken for the coming battle: its level gets the try-gun bullets.
    void DoTryUseGun() { m_IsTryGunBullet = true; }
    bool IsTryGunBullet() const { return m_IsTryGunBullet; }

    virtual void SaveData();
    // Runs in its slot of every progress save.
    SaveSlot SaveOrder() const override { return SaveSlot::Level; }
    void OnSave() override { SaveData(); }

protected:
    void OnInit() override;
    void OnLoad() override;

private:
    bool m_IsTryGunBullet = false;
    void InternalLoadLevel(const LevelData& levelData);
    void OnLoadLevelFinfish(const LoadSceneFinishEventArgs& e);

    std::map<int, LevelData> m_DicLevelData;
    std::map<int, LevelRewardData> m_DicLevelRewardData;
    int m_MaxLevel = 0;
    LevelState m_LevelState = LevelState::None;
    LevelResult m_GameType = LevelResult::None;
    fw::PoolPtr<LevelSession> m_CurrentLevel;
    int m_CurrentLevelIndex = NONE_LEVEL_INDEX;
    bool m_IsOpenScope = false;
    bool m_IsOpeningScope = false;
    // Whole wall-clock seconds at the level's load and at the end of the last scope opening.
    double m_LevelStartTime = 0.0;
    double m_WaveStartTime = 0.0;
    double m_LevelBattleTime = 0.0;
    double m_WaveBattleTime = 0.0;
    int m_BattleWinTimes = 0;
    int m_BattleFailTimes = 0;
    int m_CurDayWinCount = 0;
    int m_CurDayFailCount = 0;
};

}  // namespace game
