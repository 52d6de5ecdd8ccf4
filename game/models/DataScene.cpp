/*
 * Keeps two maps by scene id: the scene views, built at load, and the level layouts, which are
 * empty until SetLevelData files them. The layout queries all go through GetLevelData, which logs
 * a failed look-up, so the methods above it just return an empty list or 0. Which target points
 * count is asked of DataTarget at each query and not stored, so a count is right only once the
 * target rows are loaded.
 */
#include "game/models/DataScene.h"

#include "game/data/tables/DRScene.h"
#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataTarget.h"
#include "platform/framework/data/DataTableComponent.h"

namespace game {

namespace {
const fw::DataTable<DRScene>* SceneTable() { return GameManager::DataTable()->GetDataTable<DRScene>(); }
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

// Goes by the scene rows, not by the kinds passed in: two rows of one kind each get their own copy
// of its layouts, and a kind no row names is left out. The old layouts are cleared first, so
// pointers from GetLevelData do not outlive this call, and a missing scene table leaves no layouts
// at all.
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
            GameLog::LogError("DataScene: scene kind '{}' of scene {} has no level layouts", row->EnumName(),
                              row->Id());
            continue;
        }
        const auto [filed, added] = m_LevelDataDic.try_emplace(row->Id(), it->second);
        // A repeated row id keeps the layouts filed first, whose empty areas have already been
        // logged.
        if (!added) continue;
        for (const LevelSerializationEntry& entry : filed->second) {
            if (entry.LevelData) entry.LevelData->LogEmptyFoughtAreas("DataScene: layouts of " + row->EnumName());
        }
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
        // An entry of the right level without data is passed over, and the search goes on.
        if (entry.LevelId == level && entry.LevelData) return &*entry.LevelData;
    }
    GameLog::LogError("DataScene: scene {} has no layout of level {}", sceneId, level);
    return nullptr;
}

namespace {

// A kind without a target row, or a missing target model, counts as not counted.
bool IsCounted(const DataTarget* targets, TargetType type)
{
    const TargetInfo* info = targets != nullptr ? targets->GetTargetInfo(type) : nullptr;
    return info != nullptr && info->IsPassTarget();
}

}  // namespace

int DataScene::GetLevelTargetCount(int sceneId, int level) const
{
    // Counted from the list itself, so the number and the kinds cannot disagree.
    return static_cast<int>(GetLevelTargetType(sceneId, level).size());
}

std::vector<TargetType> DataScene::GetLevelTargetType(int sceneId, int level) const
{
    std::vector<TargetType> types;
    const LevelSerializationData* layout = GetLevelData(sceneId, level);
    if (layout == nullptr) return types;
    const DataTarget* targets = GetDataManager<DataTarget>();
    // Goes through every area, the start included, unlike GetLevelWaveCount.
    for (const SceneSerializationAreaData& area : layout->m_ScenesAreaDatas) {
        for (const TargetSerializableData& point : area.m_TargetPointDatas) {
            if (IsCounted(targets, point.m_EnumTargetType)) types.push_back(point.m_EnumTargetType);
        }
    }
    return types;
}

std::vector<TargetType> DataScene::GetLevelWaveTargetTypeExceptDontShoot(int sceneId, int level) const
{
    std::vector<TargetType> types = GetLevelTargetType(sceneId, level);
    std::erase(types, TargetType::TargetHostage);
    return types;
}

std::vector<TargetType> DataScene::GetLevelWaveTargetType(int sceneId, int level, int wave) const
{
    std::vector<TargetType> types;
    const LevelSerializationData* layout = GetLevelData(sceneId, level);
    if (layout == nullptr || layout->m_ScenesAreaDatas.empty()) return types;
    // The wave is checked against the number of areas but looked up by area id. With ids 0, 1 and
    // 2, wave 2 finds the last area and wave 3 is logged. With ids 1, 2 and 3, wave 0 passes the
    // check, matches no id and gets the first area.
    if (wave >= static_cast<int>(layout->m_ScenesAreaDatas.size())) {
        GameLog::LogError("DataScene: level {} of scene {} has no wave {}", level, sceneId, wave);
        return types;
    }
    const SceneSerializationAreaData* area = &layout->m_ScenesAreaDatas.front();
    for (const SceneSerializationAreaData& candidate : layout->m_ScenesAreaDatas) {
        if (candidate.m_AreaId == wave) {
            area = &candidate;
            break;
        }
    }
    for (const TargetSerializableData& point : area->m_TargetPointDatas) types.push_back(point.m_EnumTargetType);
    return types;
}

int DataScene::GetLevelWaveCount(int sceneId, int level) const
{
    const LevelSerializationData* layout = GetLevelData(sceneId, level);
    // One area is the start, so four areas make three waves.
    return layout != nullptr ? static_cast<int>(layout->m_ScenesAreaDatas.size()) - 1 : 0;
}

}  // namespace game
