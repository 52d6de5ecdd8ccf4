#pragma once
// The level model: the level views, the state of the level being played and its session, the
// bullets, time and rewards of a level, its chapters, and the battle counters kept in the progress.
//
// It never drives the play. The level procedure, the level controller, the camera rig and the
// forms report milestones; each is accepted only in the states that allow it (else an error naming
// the state is logged and nothing changes), the state changes through ChangeLevelState and the
// change is fired, and the procedure and the controller answer it.
#include <functional>
#include <map>
#include <vector>

#include "game/core/GameDataBase.h"
#include "game/data/progress/LevelData.h"
#include "game/data/progress/LevelRewardData.h"
#include "game/models/LevelSession.h"
#include "game/models/LevelResult.h"
#include "game/models/LevelState.h"
#include "game/models/ObstacleKind.h"
#include "platform/engine/Math.h"

namespace game {

class DRHitObs;
class LoadSceneFinishEventArgs;

class DataLevel : public GameDataBase {
public:
    static constexpr int NONE_LEVEL_INDEX = -1;
    // Levels per chapter.
    static constexpr int SCENE_LEVEL_COUNT = 10;
    // A revive is offered from this share of the level's counted targets down.
    static constexpr float REVIVE_KILL_RATIO = 0.6f;
    // Shares of the one-target reward a head kill and a double kill add.
    static constexpr float HeadKillRewardMul = 0.5f;
    static constexpr float DoubleKillRewardMul = 0.5f;

    // --- level ids and rows
    // The current level id: the stored one, 1 when never stored (or before the progress loads).
    int GetCurLevelID() const;
    // The id every table look-up of the current level uses: the stored one, at most MaxLevel.
    int GetCurLevelIdAtMost() const;
    // The view of a level id; the highest level's view for an id past it; none otherwise.
    const LevelData* GetLevelData(int levelId) const;
    const LevelData* GetCurLevelData() const { return GetLevelData(GetCurLevelIdAtMost()); }
    std::vector<const LevelData*> GetAllLevelData() const;
    // The current level's layout number within its scene; 0, logged, without its row.
    int GetCurLevelSceneAreaIndex() const;
    const LevelRewardData* GetLevelRewardData(int levelId) const;
    int MaxLevel() const { return m_MaxLevel; }
    int SceneLevelCount() const { return SCENE_LEVEL_COUNT; }

    // --- rewards, in coins
    // The level's first-win gold; 0, logged, without a reward row.
    double GetLevelTotalReward(int levelId) const;
    double GetCurLevelTotalReward() const { return GetLevelTotalReward(GetCurLevelIdAtMost()); }
    // The level's reward per counted target, raised by the equipped hero's reward share; 0 for a
    // level without counted targets.
    double GetOneTargetReward(int levelId) const;
    double GetOneTargetReward() const { return GetOneTargetReward(GetCurLevelIdAtMost()); }
    double GetOneTargetHeadKillReward(int levelId) const { return GetOneTargetReward(levelId) * HeadKillRewardMul; }
    double GetDoubleKillReward(int levelId) const { return GetOneTargetReward(levelId) * DoubleKillRewardMul; }
    // Counted targets over every area of the level's layout.
    int GetLevelTotalTargetCount(int levelId) const;

    // --- chapters: ten levels each, every run of levels in one scene a chapter
    int GetChapterLevelIndex(int levelId) const;
    int GetCurChapterLevelIndex() const { return GetChapterLevelIndex(GetCurLevelIdAtMost()); }
    int GetCurChapterIndex() const { return (GetCurLevelIdAtMost() - 1) / SCENE_LEVEL_COUNT + 1; }
    // The scene of a chapter; the last chapter's for one that does not exist.
    int GetChapterSceneID(int chapter) const;
    int GetCurChapterSceneID() const { return GetChapterSceneID(GetCurChapterIndex()); }
    int MAX_CHAPTER_ID() const { return m_MaxChapterId; }

    // --- state
    // The state's name, as the logs give it.
    static const char* StateName(LevelState state);
    LevelState GetLevelState() const { return m_LevelState; }
    // The result the result form shows; set to None when a level starts.
    LevelResult GameType() const { return m_GameType; }
    void SetGameType(LevelResult result) { m_GameType = result; }
    // The session of the level being played; none outside a level.
    LevelSession* CurrentLevel() const { return m_CurrentLevel.get(); }
    int CurrentLevelIndex() const { return m_CurrentLevelIndex; }
    bool IsInLevel() const { return m_CurrentLevelIndex != NONE_LEVEL_INDEX; }
    bool IsOpenScope() const { return m_IsOpenScope; }
    // The scope has closed (the level controller, when the close is done).
    void SetIsOpenScope(bool open) { m_IsOpenScope = open; }
    bool IsOpeningScope() const { return m_IsOpeningScope; }
    // Set by the shot resolution for a non-human target: this hit completes it.
    bool IsClearTarget() const { return m_IsClearTarget; }
    void SetIsClearTarget(bool clear) { m_IsClearTarget = clear; }

    // --- flow
    // The single place where the state changes: nothing for the current state; an error and no
    // change without the current level's view; else the state changes and the change is fired.
    void ChangeLevelState(LevelState target);
    // Loads the stored current level: a new session, bullets and time, state Loading, then the
    // level-load event.
    void LoadLevel();
    // The preparation of an area begins (from Prepare, Normal or ReStart).
    void ProcessingArea();
    // The three milestones of an area's preparation, in any order; the last one moves the level
    // to WaitingOpenScope.
    void MoveCameraFinish();
    void HeroMoveAreaFinish();
    void CreateAreaTargetFinish();
    // The player opens the scope in WaitingOpenScope.
    void SetOpenShootState();
    // The scope has finished opening: Normal, scope open.
    void FinishOpenShootState();
    // A kill-cam shot that left the level unwon has closed the scope (from Normal): the level
    // waits for the player to open it again.
    void KillCamReturnToScope();
    // Answers whether the level paused: only a level playing or between areas pauses.
    bool LevelPause();
    void LevelResume();
    // The last counted target of the last area is down: the win is counted and fired.
    void GameSuccess();
    // The level is lost; a revive is offered when the rules allow it.
    void GameFail();
    void HitToHostage();
    void LevelTimeFinish();
    // The continue form's video was watched: the bullets are replaced, the level revives.
    void GameRevive();
    // The controller has finished the revive: the area goes on, or the scope opens again.
    void GameReviveFinish();
    void ReStartGame();
    void ExitLevel();
    // A bullet hit scenery of that material at the point: its effect is shown and its sound played.
    void HitObsCallback(ObstacleKind kind, const eng::Vec3& point);
    const DRHitObs* GetHitObsRow(ObstacleKind kind) const;

    // What the level model asks of the scene above it; the start-up fills both. The set pieces go
    // back to how they stood when the level is left; a hit effect entity shows at the point.
    using SceneryRestore = std::function<void(LevelSession& session)>;
    void SetSceneryRestore(SceneryRestore restore) { m_SceneryRestore = std::move(restore); }
    using HitEffectShow = std::function<void(int effectEntityId, const eng::Vec3& point)>;
    void SetHitEffectShow(HitEffectShow show) { m_HitEffectShow = std::move(show); }

    // Sessions that were current until a load or an exit, kept until the level phase that used
    // them is left, so the controller and the camera rig never read a session back in the pool.
    void ReleaseRetiredLevels() { m_RetiredLevels.clear(); }
    std::size_t RetiredLevelCount() const { return m_RetiredLevels.size(); }

    // --- bullets and time
    int CurLevelBulletCount() const { return m_CurLevelBulletCount; }
    bool IsRunOutOfBullet() const { return m_IsRunOutOfBullet; }
    // One bullet is taken; the count never goes below 0.
    void RecudeBullet();
    // Out of bullets, unless the shot is still finishing the last area: the level fails.
    bool CheckBulletCount();
    bool IsTimeLevel() const { return m_LevelLoseTime >= 0.0f; }
    float CurLevelTime() const { return m_CurLevelTime; }
    float LevelLoseTime() const { return m_LevelLoseTime; }
    // Game-speed seconds of a timed frame in Normal.
    void SetLevelTime(float elapsed);
    // The share of counted targets down allows a revive.
    bool CheckRevive() const;
    // The remote banner threshold has been reached.
    bool IsOpenBanner() const;

    // --- ends and counters
    // A level has ended: a win ends the wave and moves the current and the stored level on, a loss
    // counts a failed battle; then the battle time is taken, reported and the debug record of the
    // level kept. Nothing is written to storage here.
    void EndLevel(bool isWin);
    // The wave just fought has ended; its time is taken and reported.
    void EndWave();
    // Seconds of the last level ended and of the last wave ended.
    double LevelBattleTime() const { return m_LevelBattleTime; }
    double WaveBattleTime() const { return m_WaveBattleTime; }

    // A battle's result: each result grows its streak and ends the other.
    void AddBattleResultTimes(bool isWin);
    int GetGameWinTimes() const { return m_BattleWinTimes; }
    int GetBattleFailTimes() const { return m_BattleFailTimes; }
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
    void OnUnload() override;

private:
    bool m_IsTryGunBullet = false;
    void InternalLoadLevel(const LevelData& levelData);
    void OnLoadLevelFinfish(const LoadSceneFinishEventArgs& e);
    void InitChapterScene();
    void InitHitObsData();
    void AllLoadFinish();
    void PassLevel();
    void LoseLevel();
    void DoRelive();
    // The current session goes to the retired ones; CurrentLevel is none afterwards.
    void RetireCurrentLevel();
    bool RefuseWithoutLevel(const char* operation) const;
    void RefuseInState(const char* operation) const;

    std::map<int, LevelData> m_DicLevelData;
    std::vector<int> m_LevelOrder;  // table order
    std::map<int, LevelRewardData> m_DicLevelRewardData;
    std::map<int, int> m_ChapterSceneDic;
    std::map<ObstacleKind, const DRHitObs*> m_DrHitObsDic;
    SceneryRestore m_SceneryRestore;
    HitEffectShow m_HitEffectShow;
    int m_MaxLevel = 0;
    int m_MaxChapterId = 0;
    LevelState m_LevelState = LevelState::None;
    LevelState m_StateBeforePause = LevelState::None;
    LevelResult m_GameType = LevelResult::None;
    fw::PoolPtr<LevelSession> m_CurrentLevel;
    std::vector<fw::PoolPtr<LevelSession>> m_RetiredLevels;
    int m_CurrentLevelIndex = NONE_LEVEL_INDEX;
    bool m_MoveCameraFinish = false;
    bool m_HeroMoveAreaFinish = false;
    bool m_CreateAreaTargetFinish = false;
    bool m_IsOpenScope = false;
    bool m_IsOpeningScope = false;
    bool m_IsHitToHoStage = false;
    int m_CurLevelBulletCount = 0;
    bool m_IsRunOutOfBullet = false;
    bool m_IsClearTarget = false;
    float m_CurLevelTime = 0.0f;
    float m_LevelLoseTime = -1.0f;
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
