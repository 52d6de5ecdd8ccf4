#include "game/models/DataLevel.h"

#include <utility>
#include <vector>

#include "game/models/DataManagers.h"
#include "game/data/tables/DRLevel.h"
#include "game/data/tables/DRLevelReward.h"
#include "game/frame/events/LevelStateChangeEventArgs.h"
#include "game/frame/events/LoadLevelEventArgs.h"
#include "game/frame/events/LoadSceneFinishEventArgs.h"
#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtility.h"
#include "game/models/DataGM.h"
#include "game/models/DataScene.h"
#include "platform/framework/data/DataTableComponent.h"
#include "platform/framework/events/EventComponent.h"

namespace game {

int DataLevel::GetCurLevelID() const
{
    PlayerDataCenter* store = GetPlayerData();
    return store != nullptr ? store->GetCurLevel() : 1;
}

void DataLevel::OnInit()
{
    m_LevelState = LevelState::None;
    m_CurrentLevelIndex = NONE_LEVEL_INDEX;
}

void DataLevel::OnLoad()
{
    m_DicLevelData.clear();
    m_DicLevelRewardData.clear();
    m_MaxLevel = 0;
    fw::DataTableComponent* tables = GameManager::DataTable();
    const auto* levels = tables != nullptr ? tables->GetDataTable<DRLevel>() : nullptr;
    if (levels == nullptr) {
        GameLog::LogError("DataLevel: the level table is not loaded");
    } else {
        const fw::DataComponent* data = GameManager::Data();
        const DataScene* scenes = data != nullptr ? data->Get<DataScene>() : nullptr;
        for (const DRLevel* row : levels->GetAllDataRows()) {
            const SceneData* scene = scenes != nullptr ? scenes->GetSceneData(row->SceneId()) : nullptr;
            m_DicLevelData.try_emplace(row->Id(), *row, scene);
            if (row->Id() > m_MaxLevel) m_MaxLevel = row->Id();
        }
    }
    const auto* rewards = tables != nullptr ? tables->GetDataTable<DRLevelReward>() : nullptr;
    if (rewards == nullptr) {
        GameLog::LogError("DataLevel: the level-reward table is not loaded");
    } else {
        for (const DRLevelReward* row : rewards->GetAllDataRows()) m_DicLevelRewardData.try_emplace(row->Id(), *row);
    }
    Subscribe(LoadSceneFinishEventArgs::EventId(), [this](const void*, const fw::EventArgs& e) {
        OnLoadLevelFinfish(static_cast<const LoadSceneFinishEventArgs&>(e));
    });
    if (PlayerDataCenter* store = GetPlayerData()) {
        m_BattleWinTimes = store->GetBattleWinTimes();
        m_BattleFailTimes = store->GetBattleFailTimes();
        m_CurDayWinCount = store->GetCurDayWinCount();
        m_CurDayFailCount = store->GetCurDayFailCount();
    }
}

const LevelData* DataLevel::GetLevelData(int levelId) const
{
    if (const auto it = m_DicLevelData.find(levelId); it != m_DicLevelData.end()) return &it->second;
    // Past the last level the game keeps playing the highest one.
    if (levelId > m_MaxLevel) {
        if (const auto it = m_DicLevelData.find(m_MaxLevel); it != m_DicLevelData.end()) return &it->second;
    }
    return nullptr;
}

const LevelRewardData* DataLevel::GetLevelRewardData(int levelId) const
{
    const auto it = m_DicLevelRewardData.find(levelId);
    return it != m_DicLevelRewardData.end() ? &it->second : nullptr;
}

void DataLevel::ChangeLevelState(LevelState target)
{
    if (target == m_LevelState) return;
    const LevelData* level = GetLevelData(m_CurrentLevelIndex);
    if (level == nullptr) {
        GameLog::LogError("DataLevel: no level view for level {}; state {} not entered", m_CurrentLevelIndex,
                          static_cast<int>(target));
        return;
    }
    const LevelState previous = m_LevelState;
    m_LevelState = target;
    if (fw::EventComponent* events = GameManager::Event()) {
        events->Fire(this, LevelStateChangeEventArgs::Create(level, previous, target));
    }
}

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
    m_CurrentLevelIndex = levelId;
    InternalLoadLevel(*level);
    m_LevelStartTime = GameUtility::GetNowSeconds();
}

void DataLevel::InternalLoadLevel(const LevelData& levelData)
{
    m_CurrentLevel = LevelSession::Create(levelData);
    m_IsOpenScope = false;
    m_IsOpeningScope = false;
    ChangeLevelState(LevelState::Loading);
    if (fw::EventComponent* events = GameManager::Event()) events->Fire(this, LoadLevelEventArgs::Create(&levelData));
}

void DataLevel::OnLoadLevelFinfish(const LoadSceneFinishEventArgs& e)
{
    if (m_LevelState != LevelState::Loading) return;
    const LevelData* level = GetLevelData(m_CurrentLevelIndex);
    if (level == nullptr || level->GetSceneData() == nullptr) return;
    // A finished load of another scene is not this level's.
    if (level->GetSceneData()->GetId() == e.SceneId()) ChangeLevelState(LevelState::Prepare);
}

void DataLevel::FinishOpenShootState()
{
    if (!m_CurrentLevel) {
        GameLog::LogError("DataLevel: the scope finished opening outside a level");
        return;
    }
    if (m_LevelState != LevelState::OpenShootCam) {
        GameLog::LogError("DataLevel: the scope finished opening in state {}", static_cast<int>(m_LevelState));
        return;
    }
    ChangeLevelState(LevelState::Normal);
    m_IsOpenScope = true;
    m_IsOpeningScope = false;
    m_WaveStartTime = GameUtility::GetNowSeconds();
}

void DataLevel::EndLevel(bool isWin)
{
    // The record is the level that was played, before a win moves on.
    const int levelId = GetCurLevelID();
    PlayerDataCenter* store = GetPlayerData();
    if (isWin) {
        ++m_BattleWinTimes;
        ++m_CurDayWinCount;
        EndWave();
        if (m_CurrentLevelIndex != NONE_LEVEL_INDEX) {
            ++m_CurrentLevelIndex;
            if (store != nullptr) store->SetCurLevel(m_CurrentLevelIndex);
        }
    } else {
        ++m_BattleFailTimes;
        ++m_CurDayFailCount;
    }
    m_LevelBattleTime = GameUtility::GetNowSeconds() - m_LevelStartTime;
    if (DataGM* gm = GetDataManager<DataGM>()) {
        std::vector<double> aimTimes;  // the session keeps no aims until aiming comes with level play
        gm->SaveLevelInfo(levelId, std::move(aimTimes), m_LevelBattleTime);
    }
}

void DataLevel::EndWave() { m_WaveBattleTime = GameUtility::GetNowSeconds() - m_WaveStartTime; }

void DataLevel::ResetCurBattleCount()
{
    m_CurDayWinCount = 0;
    m_CurDayFailCount = 0;
}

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
