#include "game/models/DataScene.h"

#include "game/data/tables/DRScene.h"
#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "platform/framework/data/DataTableComponent.h"

namespace game {

namespace {
const fw::DataTable<DRScene>* SceneTable()
{
    fw::DataTableComponent* tables = GameManager::DataTable();
    return tables != nullptr ? tables->GetDataTable<DRScene>() : nullptr;
}
}  // namespace

void DataScene::OnLoad()
{
    m_DicSceneData.clear();
    const fw::DataTable<DRScene>* scenes = SceneTable();
    if (scenes == nullptr) {
        GameLog::LogError("DataScene: the scene table is not loaded");
        return;
    }
    for (const DRScene* row : scenes->GetAllDataRows()) m_DicSceneData.try_emplace(row->Id(), *row);
}

void DataScene::SetLevelData(const LevelDataByKind& levelDataDic)
{
    m_LevelDataDic.clear();
    const fw::DataTable<DRScene>* scenes = SceneTable();
    if (scenes == nullptr) {
        GameLog::LogError("DataScene: the scene table is not loaded; no layouts filed");
        return;
    }
    for (const DRScene* row : scenes->GetAllDataRows()) {
        const auto it = levelDataDic.find(row->EnumName());
        if (it == levelDataDic.end()) {
            GameLog::LogError("DataScene: scene kind '{}' of scene {} has no level layouts", row->EnumName(), row->Id());
            continue;
        }
        m_LevelDataDic.try_emplace(row->Id(), it->second);
    }
}

const SceneData* DataScene::GetSceneData(int sceneId) const
{
    const auto it = m_DicSceneData.find(sceneId);
    return it != m_DicSceneData.end() ? &it->second : nullptr;
}

const LevelSerializationData* DataScene::GetLevelData(int sceneId, int level) const
{
    const auto it = m_LevelDataDic.find(sceneId);
    if (it == m_LevelDataDic.end()) {
        GameLog::LogError("DataScene: scene {} has no level layouts", sceneId);
        return nullptr;
    }
    for (const LevelSerializationEntry& entry : it->second) {
        if (entry.LevelId == level && entry.LevelData) return &*entry.LevelData;
    }
    GameLog::LogError("DataScene: scene {} has no layout of level {}", sceneId, level);
    return nullptr;
}

}  // namespace game
