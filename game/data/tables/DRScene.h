#pragma once
// DRScene: a scene that hosts levels. Text layout B; 9 properties.
#include <string>
#include <vector>

#include "game/data/tables/DataRow.h"

namespace game {

class DRScene final : public DataRow<DRScene, TextLayout::B> {
public:
    const std::string& EnumName() const { return m_EnumName; }
    const std::string& ScenePath() const { return m_ScenePath; }
    int LevelUIInfo() const { return m_LevelUIInfo; }
    const std::string& SceneMapUIName() const { return m_SceneMapUIName; }
    const std::string& MapRes() const { return m_MapRes; }
    int MusicId() const { return m_MusicId; }
    const std::vector<float>& LightAngle() const { return m_LightAngle; }
    int ShootFarClipPlane() const { return m_ShootFarClipPlane; }
    int KillTimeFarClipPlane() const { return m_KillTimeFarClipPlane; }

private:
    friend class DataRow<DRScene, TextLayout::B>;

    // Every property in column order: the text columns from the layout's first property column
    // on, and the binary fields after the id.
    template <class Row, class Visitor>
    static void Columns(Row& row, Visitor& visit)
    {
        visit(row.m_EnumName);
        visit(row.m_ScenePath);
        visit(row.m_LevelUIInfo);
        visit(row.m_SceneMapUIName);
        visit(row.m_MapRes);
        visit(row.m_MusicId);
        visit(row.m_LightAngle);
        visit(row.m_ShootFarClipPlane);
        visit(row.m_KillTimeFarClipPlane);
    }

    std::string m_EnumName;
    std::string m_ScenePath;
    int m_LevelUIInfo = 0;
    std::string m_SceneMapUIName;
    std::string m_MapRes;
    int m_MusicId = 0;
    std::vector<float> m_LightAngle;
    int m_ShootFarClipPlane = 0;
    int m_KillTimeFarClipPlane = 0;
};

}  // namespace game
