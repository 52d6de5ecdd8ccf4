#pragma once
// DRLevel: one level. Text layout B; 9 properties.

#include "game/data/tables/DataRow.h"

namespace game {

class DRLevel final : public DataRow<DRLevel, TextLayout::B> {
public:
    int SceneId() const { return m_SceneId; }
    int SceneAreaId() const { return m_SceneAreaId; }
    int NameId() const { return m_NameId; }
    int DefaultBulletCount() const { return m_DefaultBulletCount; }
    int ReliveBulletCount() const { return m_ReliveBulletCount; }
    float LevelTime() const { return m_LevelTime; }
    int IsNight() const { return m_IsNight; }
    bool IsNeedKillTime() const { return m_IsNeedKillTime; }
    bool HitTip() const { return m_HitTip; }

private:
    friend class DataRow<DRLevel, TextLayout::B>;

    // Every property in column order: the text columns from the layout's first property column
    // on, and the binary fields after the id.
    template <class Row, class Visitor>
    static void Columns(Row& row, Visitor& visit)
    {
        visit(row.m_SceneId);
        visit(row.m_SceneAreaId);
        visit(row.m_NameId);
        visit(row.m_DefaultBulletCount);
        visit(row.m_ReliveBulletCount);
        visit(row.m_LevelTime);
        visit(row.m_IsNight);
        visit(row.m_IsNeedKillTime);
        visit(row.m_HitTip);
    }

    int m_SceneId = 0;
    int m_SceneAreaId = 0;
    int m_NameId = 0;
    int m_DefaultBulletCount = 0;
    int m_ReliveBulletCount = 0;
    float m_LevelTime = 0.0f;
    int m_IsNight = 0;
    bool m_IsNeedKillTime = false;
    bool m_HitTip = false;
};

}  // namespace game
