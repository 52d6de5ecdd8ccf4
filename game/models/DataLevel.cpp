/*
 * Runs a level from loading to its result as a state machine and answers questions about levels,
 * chapters and rewards from tables read at load. Normal play goes LoadLevel, ProcessingArea, three
 * finish reports, SetOpenShootState, FinishOpenShootState, then GameSuccess or a fail path. The
 * methods that carry out these steps check the current state, and a refused step is logged and
 * leaves the state alone. State changes go through ChangeLevelState, which finds the level by
 * m_CurrentLevelIndex, so that index must be set before the first change and cleared after the
 * last. EndLevel then records the outcome and, on a win, moves the stored level on.
 */
#include "game/models/DataLevel.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/data/tables/DRHitObs.h"
#include "game/data/tables/DRLevel.h"
#include "game/data/tables/DRLevelReward.h"
#include "game/data/tables/SoundId.h"
#include "game/data/tables/UIFormId.h"
#include "game/events/BulletCountChangeEventArgs.h"
#include "game/events/GameResultEventArgs.h"
#include "game/events/HideShootCameraEventArgs.h"
#include "game/events/LevelStateChangeEventArgs.h"
#include "game/events/LoadLevelEventArgs.h"
#include "game/events/LoadSceneFinishEventArgs.h"
#include "game/events/ShowEntityInLevelEventArgs.h"
#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/frame/ui/SoundExtension.h"
#include "game/frame/ui/UIExtension.h"
#include "game/core/GameUtility.h"
#include "game/models/DataCare.h"
#include "game/models/DataEntity.h"
#include "game/models/DataGM.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataPlayer.h"
#include "game/models/DataScene.h"
#include "game/models/DataTarget.h"
#include "game/models/DataTryGun.h"
#include "game/models/DataUITask.h"
#include "game/models/LevelSerializationData.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/AndroidAnalyticsChannel.h"
#include "game/services/RemoteSwitches.h"
#include "platform/framework/data/DataTableComponent.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/framework/sound/SoundComponent.h"

namespace game {

namespace {

// Passes ownership of the pooled event to the event component, so a caller must not touch the
// event afterwards.
void Fire(const void* sender, fw::PoolPtr<fw::EventArgs> e) { GameManager::Event()->Fire(sender, std::move(e)); }

// The boxed result data of the fail paths.
constexpr int kFailUserData = 0;

// The gun of the battle's try offer; 0 without one.
int TryGunId()
{
    // The build is itself a pointer-like holder, so there are two cases without an offer: no
    // manager, or a manager whose build is empty. Both give 0.
    const DataTryGun* tryGun = GetDataManager<DataTryGun>();
    const DataTryGun::Build* build = tryGun != nullptr ? &tryGun->GetCurBattleTryGunId() : nullptr;
    return build != nullptr && *build ? (*build)->GunId() : 0;
}

}  // namespace

int DataLevel::GetCurLevelID() const { return GetStoredCurLevel(); }

// The names are looked up by the enum's numeric value, so this list must keep the order of
// LevelState. A value past its end reads as "unknown" instead of indexing outside the array.
const char* DataLevel::StateName(LevelState state)
{
    constexpr const char* names[] = {"None",         "Loading", "Prepare", "ProcessingArea", "WaitingOpenScope",
                                     "OpenShootCam", "Normal",  "Pause",   "ReStart",        "ReLive",
                                     "Gameover",     "Exit"};
    const auto index = static_cast<std::size_t>(state);
    return index < std::size(names) ? names[index] : "unknown";
}

// A win on the last level moves the stored number past the table, so lookups that need an existing
// row use this. With a highest level of 50, a stored 51 gives 50.
int DataLevel::GetCurLevelIdAtMost() const { return std::min(m_MaxLevel, GetCurLevelID()); }

void DataLevel::OnInit()
{
    m_LevelState = LevelState::None;
    m_CurrentLevelIndex = NONE_LEVEL_INDEX;
}

// Levels are read before InitChapterScene, which walks m_LevelOrder. A missing table is logged and
// leaves its part empty while the rest still loads. The win and loss counters are copied from the
// player store and go back through SaveData.
void DataLevel::OnLoad()
{
    m_DicLevelData.clear();
    m_LevelOrder.clear();
    m_DicLevelRewardData.clear();
    m_MaxLevel = 0;
    fw::DataTableComponent* tables = GameManager::DataTable();
    const auto* levels = tables->GetDataTable<DRLevel>();
    if (levels == nullptr) {
        GameLog::LogError("DataLevel: the level table is not loaded");
    } else {
        const DataScene* scenes = GetDataManager<DataScene>();
        for (const DRLevel* row : levels->GetAllDataRows()) {
            const SceneData* scene = scenes != nullptr ? scenes->GetSceneData(row->SceneId()) : nullptr;
            // With a duplicate id the first row wins, and the id enters m_LevelOrder once, so the
            // order list and the map stay in step.
            if (m_DicLevelData.try_emplace(row->Id(), *row, scene).second) m_LevelOrder.push_back(row->Id());
            if (row->Id() > m_MaxLevel) m_MaxLevel = row->Id();
        }
    }
    const auto* rewards = tables->GetDataTable<DRLevelReward>();
    if (rewards == nullptr) {
        GameLog::LogError("DataLevel: the level-reward table is not loaded");
    } else {
        for (const DRLevelReward* row : rewards->GetAllDataRows()) m_DicLevelRewardData.try_emplace(row->Id(), *row);
    }
    InitChapterScene();
    Subscribe(LoadSceneFinishEventArgs::EventId(), [this](const void*, const fw::EventArgs& e) {
        OnLoadLevelFinfish(static_cast<const LoadSceneFinishEventArgs&>(e));
    });
    if (PlayerDataCenter* store = GetPlayerData()) {
        m_BattleWinTimes = store->GetBattleWinTimes();
        m_BattleFailTimes = store->GetBattleFailTimes();
        m_CurDayWinCount = store->GetCurDayWinCount();
        m_CurDayFailCount = store->GetCurDayFailCount();
    }
    InitHitObsData();
}

// The current and retired sessions are dropped before the level views they were created from.
// Retired sessions are kept until this point.
void DataLevel::OnUnload()
{
    m_CurrentLevel.reset();
    m_RetiredLevels.clear();
    m_DicLevelData.clear();
    m_LevelOrder.clear();
    m_ChapterSceneDic.clear();
    GameManager::DataTable()->DestroyDataTable<DRLevel>();
    m_LevelState = LevelState::None;
    m_CurrentLevelIndex = NONE_LEVEL_INDEX;
}

// Indexes the hit-effect rows by material. A row with an unknown material name is logged and
// skipped without stopping the others.
void DataLevel::InitHitObsData()
{
    m_DrHitObsDic.clear();
    fw::DataTableComponent* tables = GameManager::DataTable();
    const auto* rows = tables->GetDataTable<DRHitObs>();
    if (rows == nullptr) {
        GameLog::LogError("DataLevel: the hit-effect table is not loaded; scenery hits show nothing");
        return;
    }
    for (const DRHitObs* row : rows->GetAllDataRows()) {
        const std::optional<ObstacleKind> kind = ObstacleKindFromName(row->ObsType());
        if (!kind) {
            GameLog::LogError("DataLevel: hit-effect row {} names the unknown material '{}'", row->Id(),
                              row->ObsType());
            continue;
        }
        // The map keeps a pointer into the table, so the table must outlive its use here.
        // Assigning means the last row for a material wins, unlike the level rows, where the first
        // does.
        m_DrHitObsDic[*kind] = row;
    }
}

// A chapter is a run of neighbouring levels, in table order, that share a scene. Levels with
// scenes 3, 3, 5, 5, 3 give chapter 1 scene 3, chapter 2 scene 5 and chapter 3 scene 3 again.
// Reordering the level rows therefore renumbers the chapters.
void DataLevel::InitChapterScene()
{
    m_ChapterSceneDic.clear();
    m_MaxChapterId = 0;
    int previous = -1;
    for (const int id : m_LevelOrder) {
        const SceneData* scene = m_DicLevelData.at(id).GetSceneData();
        // Without scene data the id comes straight from the level row, so the level still counts
        // towards a chapter.
        const int sceneId = scene != nullptr ? scene->GetId() : m_DicLevelData.at(id).GetDRLevel().SceneId();
        if (sceneId == previous) continue;
        ++m_MaxChapterId;
        m_ChapterSceneDic[m_MaxChapterId] = sceneId;
        previous = sceneId;
    }
}

// Null for an id below the highest level that has no row, and for any id when no levels were
// loaded. Callers must check.
const LevelData* DataLevel::GetLevelData(int levelId) const
{
    if (const auto it = m_DicLevelData.find(levelId); it != m_DicLevelData.end()) return &it->second;
    // Past the last level the game keeps playing the highest one.
    if (levelId > m_MaxLevel) {
        if (const auto it = m_DicLevelData.find(m_MaxLevel); it != m_DicLevelData.end()) return &it->second;
    }
    return nullptr;
}

// The pointers refer to entries of m_DicLevelData and are invalid once a load or unload clears it.
std::vector<const LevelData*> DataLevel::GetAllLevelData() const
{
    std::vector<const LevelData*> all;
    all.reserve(m_LevelOrder.size());
    for (const int id : m_LevelOrder) all.push_back(&m_DicLevelData.at(id));
    return all;
}

int DataLevel::GetCurLevelSceneAreaIndex() const
{
    const int id = GetCurLevelIdAtMost();
    const auto it = m_DicLevelData.find(id);
    if (it == m_DicLevelData.end()) {
        GameLog::LogError("DataLevel: level {} has no row; its layout number reads as 0", id);
        return 0;
    }
    return it->second.GetSceneAreaId();
}

// Matches the exact id; unlike GetLevelData it does not fall back to the highest level.
const LevelRewardData* DataLevel::GetLevelRewardData(int levelId) const
{
    const auto it = m_DicLevelRewardData.find(levelId);
    return it != m_DicLevelRewardData.end() ? &it->second : nullptr;
}

double DataLevel::GetLevelTotalReward(int levelId) const
{
    const LevelRewardData* reward = GetLevelRewardData(levelId);
    if (reward == nullptr) {
        GameLog::LogError("DataLevel: level {} has no reward row; it rewards nothing", levelId);
        return 0.0;
    }
    return reward->GetFirstWinGold();
}

// Gives 0 when the level or the scene manager is missing, which GetOneTargetReward takes as
// nothing to share out.
int DataLevel::GetLevelTotalTargetCount(int levelId) const
{
    const LevelData* level = GetLevelData(levelId);
    const DataScene* scenes = GetDataManager<DataScene>();
    if (level == nullptr || scenes == nullptr) return 0;
    const int sceneId =
        level->GetSceneData() != nullptr ? level->GetSceneData()->GetId() : level->GetDRLevel().SceneId();
    return scenes->GetLevelTargetCount(sceneId, GetChapterLevelIndex(levelId));
}

double DataLevel::GetOneTargetReward(int levelId) const
{
    const int count = GetLevelTotalTargetCount(levelId);
    // Nothing to share the reward among: the result form must not credit a division by zero.
    if (count <= 0) return 0.0;
    // The level's gold is split evenly, then raised by the current hero's share. A reward of 300
    // over 6 targets is 50 each, and a hero value of 0.2 makes it 60. Without a hero the plain 50
    // remains.
    const double per = GetLevelTotalReward(levelId) / static_cast<float>(count);
    const DataPlayer* player = GetDataManager<DataPlayer>();
    const HeroInfo* hero = player != nullptr ? player->CurUseHero() : nullptr;
    const float rewardValue = hero != nullptr ? hero->Row().RewardValue() : 0.0f;
    return per + per * rewardValue;
}

// Gives the one-based place of a level inside its scene. Subtracting 1 before the remainder and
// adding it back makes the last level of a scene give the full count rather than 0: with 5 levels
// per scene, level 5 gives 5 and level 6 gives 1. Levels past the highest count as the highest.
int DataLevel::GetChapterLevelIndex(int levelId) const
{
    return (std::min(levelId, m_MaxLevel) - 1) % SCENE_LEVEL_COUNT + 1;
}

// A chapter number that is not in the map gets the last chapter's scene; 0 means there are no
// chapters at all.
int DataLevel::GetChapterSceneID(int chapter) const
{
    if (const auto it = m_ChapterSceneDic.find(chapter); it != m_ChapterSceneDic.end()) return it->second;
    const auto last = m_ChapterSceneDic.find(m_MaxChapterId);
    return last != m_ChapterSceneDic.end() ? last->second : 0;
}

// True means the operation was refused and logged, so the caller has to return at once.
bool DataLevel::RefuseWithoutLevel(const char* operation) const
{
    if (m_CurrentLevelIndex != NONE_LEVEL_INDEX) return false;
    GameLog::LogError("DataLevel: {} outside a level", operation);
    return true;
}

// This just writes the log line; the caller must return by itself.
void DataLevel::RefuseInState(const char* operation) const
{
    GameLog::LogError("DataLevel: {} refused in state {}", operation, StateName(m_LevelState));
}

// Entering the state already held does nothing and fires no event. Without a level view the state
// is not changed either, so callers cannot assume that the target was reached.
void DataLevel::ChangeLevelState(LevelState target)
{
    if (target == m_LevelState) return;
    const LevelData* level = GetLevelData(m_CurrentLevelIndex);
    if (level == nullptr) {
        GameLog::LogError("DataLevel: no level view for level {}; state {} not entered", m_CurrentLevelIndex,
                          StateName(target));
        return;
    }
    const LevelState previous = m_LevelState;
    // The member is written before the event is fired, so a listener asking for the state sees the
    // new one; the old one travels in the event.
    m_LevelState = target;
    Fire(this, LevelStateChangeEventArgs::Create(level, previous, target));
}

// Loads the stored level, not one passed in. A second call while a load is running is refused, so
// the session and counters of that load are not replaced.
void DataLevel::LoadLevel()
{
    if (m_LevelState == LevelState::Loading) {
        GameLog::LogError("DataLevel: a level is loading already");
        return;
    }
    const int levelId = GetCurLevelID();
    if (levelId <= 0) {
        GameLog::LogError("DataLevel: stored level {} cannot be loaded", levelId);
        return;
    }
    const LevelData* level = GetLevelData(levelId);
    if (level == nullptr) {
        GameLog::LogError("DataLevel: no level view for level {}", levelId);
        return;
    }
    // Must come before InternalLoadLevel, whose change to Loading looks the level up by this
    // index.
    m_CurrentLevelIndex = levelId;
    InternalLoadLevel(*level);
    m_LevelStartTime = GameUtility::GetNowSeconds();
}

// The session is moved to a list instead of destroyed, so pointers to it that are still held
// elsewhere stay valid after the level is left or reloaded.
void DataLevel::RetireCurrentLevel()
{
    if (m_CurrentLevel) m_RetiredLevels.push_back(std::move(m_CurrentLevel));
    m_CurrentLevel.reset();
}

void DataLevel::InternalLoadLevel(const LevelData& levelData)
{
    RetireCurrentLevel();
    m_CurrentLevel = LevelSession::Create(levelData);
    m_CurLevelBulletCount = levelData.GetDefaultBulletCount();
    // A try gun adds the revival bullets to the start amount: 10 by default and 5 for a revival
    // give 15. The flag stays set until EndLevel, so a restart before that gets the bonus again.
    if (m_IsTryGunBullet) m_CurLevelBulletCount += levelData.GetReliveBulletCount();
    m_LevelLoseTime = levelData.GetLevelTime();
    m_CurLevelTime = 0.0f;
    m_IsOpenScope = false;
    m_IsOpeningScope = false;
    m_IsHitToHoStage = false;
    // The new session and the fresh counters are in place before listeners hear of Loading or of
    // the level to load.
    ChangeLevelState(LevelState::Loading);
    Fire(this, LoadLevelEventArgs::Create(&levelData));
}

void DataLevel::OnLoadLevelFinfish(const LoadSceneFinishEventArgs& e)
{
    // A level that has already left Loading, for example by a restart, ignores a scene load that
    // finishes late.
    if (m_LevelState != LevelState::Loading) return;
    const LevelData* level = GetLevelData(m_CurrentLevelIndex);
    if (level == nullptr || level->GetSceneData() == nullptr) return;
    // A finished load of another scene is not this level's.
    if (level->GetSceneData()->GetId() == e.SceneId()) ChangeLevelState(LevelState::Prepare);
}

// Starts an area: the first one from Prepare, a later one from Normal, or the first after a
// restart. The three finish flags are cleared here, so reports made before this call do not count
// for the new area.
void DataLevel::ProcessingArea()
{
    if (RefuseWithoutLevel("ProcessingArea")) return;
    if (m_LevelState != LevelState::Prepare && m_LevelState != LevelState::Normal &&
        m_LevelState != LevelState::ReStart) {
        RefuseInState("ProcessingArea");
        return;
    }
    m_MoveCameraFinish = false;
    m_HeroMoveAreaFinish = false;
    m_CreateAreaTargetFinish = false;
    m_IsRunOutOfBullet = false;
    m_IsClearTarget = false;
    m_IsOpenScope = false;
    m_IsOpeningScope = false;
    ChangeLevelState(LevelState::ProcessingArea);
}

// One of three reports that may come in any order. A repeated report is ignored, so the last
// missing one is what ends the preparation.
void DataLevel::MoveCameraFinish()
{
    if (m_MoveCameraFinish) return;
    m_MoveCameraFinish = true;
    AllLoadFinish();
}

void DataLevel::HeroMoveAreaFinish()
{
    if (m_HeroMoveAreaFinish) return;
    m_HeroMoveAreaFinish = true;
    AllLoadFinish();
}

void DataLevel::CreateAreaTargetFinish()
{
    if (m_CreateAreaTargetFinish) return;
    m_CreateAreaTargetFinish = true;
    AllLoadFinish();
}

// Runs after each report and does nothing until all three flags are set. The state is checked only
// then, so earlier reports are stored whatever the state is.
void DataLevel::AllLoadFinish()
{
    if (!m_MoveCameraFinish || !m_HeroMoveAreaFinish || !m_CreateAreaTargetFinish) return;
    if (RefuseWithoutLevel("the end of an area's preparation")) return;
    if (m_LevelState != LevelState::ProcessingArea) {
        RefuseInState("the end of an area's preparation");
        return;
    }
    ChangeLevelState(LevelState::WaitingOpenScope);
}

// Starts raising the scope. The opening flag stays set until FinishOpenShootState or
// KillCamReturnToScope clears it, or a new area or load does.
void DataLevel::SetOpenShootState()
{
    if (RefuseWithoutLevel("SetOpenShootState")) return;
    if (m_LevelState != LevelState::WaitingOpenScope) {
        RefuseInState("SetOpenShootState");
        return;
    }
    m_IsOpeningScope = true;
    ChangeLevelState(LevelState::OpenShootCam);
    AnalyticsEvents::Instance().EndRunArea();
}

void DataLevel::FinishOpenShootState()
{
    if (RefuseWithoutLevel("FinishOpenShootState")) return;
    if (m_LevelState != LevelState::OpenShootCam) {
        RefuseInState("FinishOpenShootState");
        return;
    }
    ChangeLevelState(LevelState::Normal);
    m_IsOpenScope = true;
    m_IsOpeningScope = false;
    // EndWave measures the wave's length from the most recent time this ran, so the preparation of
    // the area is not part of it.
    m_WaveStartTime = GameUtility::GetNowSeconds();
}

// Goes back to waiting within the same area, without touching the finish flags, so the scope can
// be opened again through SetOpenShootState.
void DataLevel::KillCamReturnToScope()
{
    if (RefuseWithoutLevel("KillCamReturnToScope")) return;
    if (m_LevelState != LevelState::Normal) {
        RefuseInState("KillCamReturnToScope");
        return;
    }
    m_IsOpenScope = false;
    m_IsOpeningScope = false;
    ChangeLevelState(LevelState::WaitingOpenScope);
}

// Remembers the state so LevelResume can return to it. Pause is not among the accepted states, so
// a second pause returns false and cannot overwrite the remembered state with Pause itself.
bool DataLevel::LevelPause()
{
    if (RefuseWithoutLevel("LevelPause")) return false;
    switch (m_LevelState) {
    case LevelState::ProcessingArea:
    case LevelState::WaitingOpenScope:
    case LevelState::OpenShootCam:
    case LevelState::Normal:
        m_StateBeforePause = m_LevelState;
        ChangeLevelState(LevelState::Pause);
        return true;
    default: RefuseInState("LevelPause"); return false;
    }
}

void DataLevel::LevelResume()
{
    if (RefuseWithoutLevel("LevelResume")) return;
    if (m_LevelState != LevelState::Pause) {
        RefuseInState("LevelResume");
        return;
    }
    ChangeLevelState(m_StateBeforePause);
}

void DataLevel::GameSuccess()
{
    // A level that is already over is left alone without an error, so a second end signal neither
    // counts the win twice nor fires another result.
    if (m_LevelState == LevelState::Gameover) return;
    if (RefuseWithoutLevel("GameSuccess")) return;
    if (m_LevelState != LevelState::Normal) {
        RefuseInState("GameSuccess");
        return;
    }
    PassLevel();
    if (DataUITask* tasks = GetDataManager<DataUITask>()) tasks->SetAssignmentCount(TaskType::PassLevelTask);
}

// The win is counted here, before the result event, while a loss is counted in EndLevel. Counting
// a win there as well would double it.
void DataLevel::PassLevel()
{
    AddBattleResultTimes(true);
    ChangeLevelState(LevelState::Gameover);
    Fire(this, GameResultEventArgs::Create(LevelResult::Success));
}

void DataLevel::GameFail()
{
    if (m_LevelState == LevelState::Gameover) return;
    if (RefuseWithoutLevel("GameFail")) return;
    if (m_LevelState != LevelState::Normal) {
        RefuseInState("GameFail");
        return;
    }
    // The shoot camera is told to hide before LoseLevel opens the continue form or fires the
    // result.
    Fire(this, HideShootCameraEventArgs::Create(true, false));
    LoseLevel();
}

void DataLevel::HitToHostage()
{
    // Set before GameFail because LoseLevel reads it to skip the revival offer.
    m_IsHitToHoStage = true;
    GameFail();
    // A hit the level did not end on must not cost a later loss of this level its revival.
    m_IsHitToHoStage = false;
}

// Ends in one of two ways: a fail result, or the continue form. When the form opens, no result is
// fired and the level waits in Gameover, which is the state GameRevive requires.
void DataLevel::LoseLevel()
{
    ChangeLevelState(LevelState::Gameover);
    if (m_IsHitToHoStage) {
        m_IsHitToHoStage = false;
        Fire(this, GameResultEventArgs::Create(LevelResult::Fail, kFailUserData));
        return;
    }
    PlayerDataCenter* store = GetPlayerData();
    const int chances = store != nullptr ? store->GetReviveChance() : 0;
    // The chances stay 0 without a store, so the store is known to exist inside this branch.
    if (chances >= 1 && !IsTimeLevel() && CheckRevive()) {
        UIExtension::OpenUIForm(GameManager::UI(), UIFormId::UIContinueForm);
        // The chance is spent when the form is offered, whether or not the player goes on to
        // revive.
        store->SetReviveChance(chances - 1);
        return;
    }
    Fire(this, GameResultEventArgs::Create(LevelResult::Fail, kFailUserData));
}

// Running out of time goes straight to the fail result and does not pass through LoseLevel, so no
// revival is offered.
void DataLevel::LevelTimeFinish()
{
    if (m_LevelState == LevelState::Gameover) return;
    if (RefuseWithoutLevel("LevelTimeFinish")) return;
    if (m_LevelState != LevelState::Normal) {
        RefuseInState("LevelTimeFinish");
        return;
    }
    ChangeLevelState(LevelState::Gameover);
    Fire(this, GameResultEventArgs::Create(LevelResult::Fail, kFailUserData));
}

// Bullets are refilled before the state changes, so listeners to ReLive already find the new
// count. The mark on the session is what EndLevel later reports as revived.
void DataLevel::GameRevive()
{
    if (RefuseWithoutLevel("GameRevive")) return;
    if (m_LevelState != LevelState::Gameover) {
        RefuseInState("GameRevive");
        return;
    }
    DoRelive();
    ChangeLevelState(LevelState::ReLive);
    if (m_CurrentLevel) m_CurrentLevel->MarkRevived();
}

void DataLevel::DoRelive()
{
    // Left set, this would make the next CheckBulletCount fail the level again despite the new
    // bullets.
    m_IsRunOutOfBullet = false;
    // The revival amount replaces the count instead of adding to it.
    m_CurLevelBulletCount = m_CurrentLevel ? m_CurrentLevel->GetReliveBulletCount() : 0;
    Fire(this, BulletCountChangeEventArgs::Create(m_CurLevelBulletCount, true));
    if (fw::SoundComponent* sound = GameManager::Sound()) SoundExtension::PlaySound(*sound, SoundId::Reload_fire);
}

void DataLevel::GameReviveFinish()
{
    if (RefuseWithoutLevel("GameReviveFinish")) return;
    if (m_LevelState != LevelState::ReLive) {
        RefuseInState("GameReviveFinish");
        return;
    }
    // An area already cleared (by the last shot, or by a blast that shot set off) goes on to the
    // next area; waiting for the scope there would leave the area cycle out of step.
    const LevelSession* session = m_CurrentLevel.get();
    // With 4 targets in the area, 4 kills or a finishing shot lead to Normal, from where
    // ProcessingArea can start the next area; 3 kills lead back to waiting for the scope.
    const bool areaDone =
        session != nullptr && (session->IsFinishingShot || session->AreaPassKillCount >= session->AreaPassTargetCount);
    ChangeLevelState(areaDone ? LevelState::Normal : LevelState::WaitingOpenScope);
    if (DataUITask* tasks = GetDataManager<DataUITask>()) tasks->SetAssignmentCount(TaskType::ResurgenceTask);
}

// Loads the stored level anew, which retires the old session, and then moves on to ReStart in the
// same call. ProcessingArea accepts that state, so a restart does not pass through Prepare.
void DataLevel::ReStartGame()
{
    if (!IsInLevel()) return;
    LoadLevel();
    if (m_CurrentLevel) m_CurrentLevel->Reset();
    m_CurLevelTime = 0.0f;
    ChangeLevelState(LevelState::ReStart);
}

void DataLevel::ExitLevel()
{
    if (!IsInLevel()) return;
    if (m_CurrentLevel) {
        // The callback needs the session, so it runs before the session is retired.
        if (m_SceneryRestore) m_SceneryRestore(*m_CurrentLevel);
    }
    RetireCurrentLevel();
    // Comes before the index is cleared, because ChangeLevelState could not find the level
    // afterwards and Exit would not be entered.
    ChangeLevelState(LevelState::Exit);
    m_CurrentLevelIndex = NONE_LEVEL_INDEX;
    if (DataTarget* targets = GetDataManager<DataTarget>()) {
        targets->HideTargetIndicateUI();
        targets->CancelLevelTimers();
    }
}

const DRHitObs* DataLevel::GetHitObsRow(ObstacleKind kind) const
{
    const auto it = m_DrHitObsDic.find(kind);
    return it != m_DrHitObsDic.end() ? it->second : nullptr;
}

// Effect and sound are handled separately: an effect name that matches no entity is logged and the
// sound still plays.
void DataLevel::HitObsCallback(ObstacleKind kind, const eng::Vec3& point)
{
    const DRHitObs* row = GetHitObsRow(kind);
    if (row == nullptr) {
        GameLog::LogError("DataLevel: material {} has no hit effect", static_cast<int>(kind));
        return;
    }
    const DataEntity* entities = GetDataManager<DataEntity>();
    const std::optional<int> effect =
        entities != nullptr ? entities->GetEntityIdByName(row->HitEffect()) : std::nullopt;
    if (effect) {
        if (m_HitEffectShow) m_HitEffectShow(*effect, point);
    } else {
        GameLog::LogError("DataLevel: hit effect '{}' names no entity", row->HitEffect());
    }
    const std::optional<SoundId> sound = SoundIdFromName(row->HitAudio());
    if (!sound) {
        GameLog::LogError("DataLevel: hit sound '{}' names no sound", row->HitAudio());
        return;
    }
    if (fw::SoundComponent* soundComponent = GameManager::Sound()) SoundExtension::PlaySound(*soundComponent, *sound);
}

// The count stops at 0 and the last bullet sets the run-out flag: going from 1 to 0 sets it.
// Whether the level is lost is left to CheckBulletCount, since that last shot may still win.
void DataLevel::RecudeBullet()
{
    --m_CurLevelBulletCount;
    if (m_CurLevelBulletCount <= 0) {
        m_IsRunOutOfBullet = true;
        m_CurLevelBulletCount = 0;
    }
    Fire(this, BulletCountChangeEventArgs::Create(m_CurLevelBulletCount, false));
}

// True means GameFail was called, not that the level ended, as GameFail can still refuse in the
// current state.
bool DataLevel::CheckBulletCount()
{
    if (!m_IsRunOutOfBullet) return false;
    // The last shot is still finishing the level.
    if (m_CurrentLevel && m_CurrentLevel->IsLastArea() && (m_IsClearTarget || m_CurrentLevel->IsFinishingShot))
        return false;
    GameFail();
    return true;
}

// The clock advances only in Normal, so pauses, area preparation and raising the scope cost no
// time. With a limit of 60, a clock at 59.5 and a step of 0.5 ends the level, since reaching the
// limit is enough.
void DataLevel::SetLevelTime(float elapsed)
{
    if (m_LevelState != LevelState::Normal) return;
    m_CurLevelTime += elapsed;
    if (m_LevelLoseTime <= m_CurLevelTime) LevelTimeFinish();
}

bool DataLevel::CheckRevive() const
{
    return m_CurrentLevel != nullptr && m_CurrentLevel->GetKillRatio() >= REVIVE_KILL_RATIO;
}

// The remote value is the first level with a banner: with 3, levels 1 and 2 have none and level 3
// does.
bool DataLevel::IsOpenBanner() const
{
    return RemoteSwitches::Instance().GetBannerConfigValue() <= static_cast<float>(GetCurLevelID());
}

// The win and loss counts are streaks, and each result resets the other: after 2 wins a loss
// leaves 0 wins and 1 loss. The day counts add up independently.
void DataLevel::AddBattleResultTimes(bool isWin)
{
    DataCare* care = GetDataManager<DataCare>();
    if (isWin) {
        m_BattleFailTimes = 0;
        ++m_BattleWinTimes;
        if (care != nullptr) static_cast<void>(care->GetToIsLoveLvWin());
        ++m_CurDayWinCount;
    } else {
        ++m_BattleFailTimes;
        m_BattleWinTimes = 0;
        if (care != nullptr) static_cast<void>(care->GetToIsLoveLvFail());
        ++m_CurDayFailCount;
    }
}

// Needs the session and the level index, so it has to run before ExitLevel, which drops both; a
// win recorded after that would not advance the stored level.
void DataLevel::EndLevel(bool isWin)
{
    m_IsTryGunBullet = false;
    // The record is the level that was played, before a win moves on.
    const int levelId = GetCurLevelID();
    const std::string levelText = std::to_string(levelId);
    if (isWin) {
        // Must precede the advance below, because EndWave works out scene and wave data from the
        // stored level, which would by then be the next one.
        EndWave();
        if (m_CurrentLevelIndex != NONE_LEVEL_INDEX) {
            ++m_CurrentLevelIndex;
            if (PlayerDataCenter* store = GetPlayerData()) store->SetCurLevel(m_CurrentLevelIndex);
        }
        AndroidAnalyticsChannel::Instance().ReportLevelComplete(levelText);
    } else {
        // The win was counted when the level was passed; a loss is counted here.
        AddBattleResultTimes(false);
        AndroidAnalyticsChannel::Instance().ReportLevelFail(levelText);
    }
    // Measured from LoadLevel in clock time, so pauses are included, unlike in m_CurLevelTime.
    m_LevelBattleTime = GameUtility::GetNowSeconds() - m_LevelStartTime;
    AnalyticsEvents::Instance().EndBattle(isWin, {.Revived = m_CurrentLevel != nullptr && m_CurrentLevel->IsRevived(),
                                                  .TryGunId = TryGunId(),
                                                  .LevelId = GetCurLevelID(),
                                                  .Seconds = m_LevelBattleTime,
                                                  .DayWins = m_CurDayWinCount,
                                                  .DayLosses = m_CurDayFailCount});
    if (DataGM* gm = GetDataManager<DataGM>()) {
        gm->SaveLevelInfo(levelId, m_CurrentLevel ? m_CurrentLevel->GetAimTimes() : std::vector<double>{},
                          m_LevelBattleTime);
    }
    // The kills are cleared after the report, so the next level starts from none.
    AnalyticsEvents::Instance().GetSessionData().ClearLevelKills();
}

// Reports the wave just fought and the target kinds of the waves after it. Without the scene
// manager the report is still sent, with no kinds and a wave count of 0.
void DataLevel::EndWave()
{
    m_WaveBattleTime = GameUtility::GetNowSeconds() - m_WaveStartTime;
    AnalyticsEvents::BattleWave wave{.Wave = m_CurrentLevel != nullptr ? m_CurrentLevel->AreaIndex() : 0,
                                     .Seconds = m_WaveBattleTime,
                                     .Bullets = m_CurLevelBulletCount,
                                     .LaterTargets = {},
                                     .ChapterLevel = GetCurChapterLevelIndex(),
                                     .WaveTypes = {},
                                     .WaveCount = 0};
    if (const DataScene* scenes = GetDataManager<DataScene>()) {
        const int levelId = GetCurLevelIdAtMost();
        const LevelData* data = GetLevelData(levelId);
        const int sceneId = data != nullptr && data->GetSceneData() != nullptr ? data->GetSceneData()->GetId() : 0;
        const int chapterLevel = GetChapterLevelIndex(levelId);
        wave.WaveTypes = scenes->GetLevelWaveTargetType(sceneId, chapterLevel, wave.Wave);
        wave.WaveCount = scenes->GetLevelWaveCount(sceneId, chapterLevel);
        // The kinds still to come, wave by wave.
        for (int later = wave.Wave + 1; later <= wave.WaveCount; ++later) {
            const auto kinds = scenes->GetLevelWaveTargetType(sceneId, chapterLevel, later);
            // Kinds are appended wave after wave without removing repeats: in wave 2 of 4, this
            // holds those of wave 3 and then wave 4. On the last wave it stays empty.
            wave.LaterTargets.insert(wave.LaterTargets.end(), kinds.begin(), kinds.end());
        }
    }
    AnalyticsEvents::Instance().EndBattleWave(wave);
    AnalyticsEvents::Instance().GetSessionData().ClearWaveKills();
}

// Clears the day's counts and leaves the win and loss streaks running.
void DataLevel::ResetCurBattleCount()
{
    m_CurDayWinCount = 0;
    m_CurDayFailCount = 0;
}

// Hands back the four counters that OnLoad read. Changes made during play stay in the members
// until this is called, and without a store nothing is written.
void DataLevel::SaveData()
{
    PlayerDataCenter* store = GetPlayerData();
    if (store == nullptr) return;
    store->SetBattleWinTimes(m_BattleWinTimes);
    store->SetBattleFailTimes(m_BattleFailTimes);
    store->SetCurDayWinCount(m_CurDayWinCount);
    store->SetCurDayFailCount(m_CurDayFailCount);
}

}  // namespace game
