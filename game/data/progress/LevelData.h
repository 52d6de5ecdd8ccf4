#pragma once
#include <string>

#include "game/data/progress/SceneData.h"
#include "game/data/tables/DRLevel.h"

namespace game {

// Read-only view of one level row with the view of its scene (none when the row names a scene
// the scene table does not have).
class LevelData {
public:
    LevelData(const DRLevel& row, const SceneData* scene) : m_Row(row), m_Scene(scene) {}

    int GetDefaultBulletCount() const { return m_Row.DefaultBulletCount(); }
    int GetReliveBulletCount() const { return m_Row.ReliveBulletCount(); }
    // Below 0: no time limit.
    float GetLevelTime() const { return m_Row.LevelTime(); }
    // Above 0: a night level.
    int GetIsNight() const { return m_Row.IsNight(); }
    bool GetIsNeedKillTime() const { return m_Row.IsNeedKillTime(); }
    int GetSceneAreaId() const { return m_Row.SceneAreaId(); }
    // The localized text whose key is the row's name id in decimal, as the localization gives it.
    std::string GetLevelName() const;
    const SceneData* GetSceneData() const { return m_Scene; }
    const DRLevel& GetDRLevel() const { return m_Row; }

private:
    const DRLevel& m_Row;
    const SceneData* m_Scene;
};

}  // namespace game
