#pragma once
// The scene model: one view per scene row, and the level layouts read from the layout assets,
// filed by scene id.
#include <map>
#include <string>
#include <vector>

#include "game/core/GameDataBase.h"
#include "game/data/progress/SceneData.h"
#include "game/models/LevelSerializationEntry.h"
#include "game/targets/TargetType.h"

namespace game {

class DataScene : public GameDataBase {
public:
    // Scene-kind name -> the layouts of that kind's asset, entry i from line i.
    using LevelDataByKind = std::map<std::string, std::vector<LevelSerializationEntry>, std::less<>>;

    // Files the layouts under every scene row whose kind has an array (the first array of a row
    // id stays); a row whose kind has none is logged and keeps no layouts.
    void SetLevelData(const LevelDataByKind& levelDataDic);
    const SceneData* GetSceneData(int sceneId) const;
    // The layout of a level (its number within the scene) of a scene; none, and an error, when the
    // scene has no layouts or none for that level.
    const LevelSerializationData* GetLevelData(int sceneId, int level) const;

    // Target points of every area of a level's layout whose target row counts; 0 without a layout.
    int GetLevelTargetCount(int sceneId, int level) const;
    // The kind of every counted target point, area by area, repeats kept.
    std::vector<TargetType> GetLevelTargetType(int sceneId, int level) const;
    // The same without the hostages: the level's target icons.
    std::vector<TargetType> GetLevelWaveTargetTypeExceptDontShoot(int sceneId, int level) const;
    // The kinds of every target point (counted or not) of the area with that id, or of the first
    // area when none has it; none, logged, for a wave past the areas.
    std::vector<TargetType> GetLevelWaveTargetType(int sceneId, int level, int wave) const;
    // The fought areas: every area but the start.
    int GetLevelWaveCount(int sceneId, int level) const;

protected:
    void OnLoad() override;

private:
    std::map<int, SceneData> m_DicSceneData;
    std::map<int, std::vector<LevelSerializationEntry>> m_LevelDataDic;
};

}  // namespace game
