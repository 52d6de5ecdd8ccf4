#pragma once
#include <string>
#include <vector>

#include "game/data/tables/DRScene.h"

namespace game {

// Read-only view of one scene row; holds the row, copies nothing.
class SceneData {
public:
    explicit SceneData(const DRScene& row) : m_Row(row) {}

    int GetId() const { return m_Row.Id(); }
    // The asset name of the scene, from the row's scene path.
    std::string GetScenePath() const;
    int GetMusicId() const { return m_Row.MusicId(); }
    const std::vector<float>& GetLightAngle() const { return m_Row.LightAngle(); }
    int GetShootFarClipPlane() const { return m_Row.ShootFarClipPlane(); }
    int GetKillTimeFarClipPlane() const { return m_Row.KillTimeFarClipPlane(); }
    const DRScene& GetDRScene() const { return m_Row; }

private:
    const DRScene& m_Row;
};

}  // namespace game
