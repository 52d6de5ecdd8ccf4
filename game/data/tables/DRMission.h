#pragma once
// DRMission: a daily task. Text layout B; 6 properties.
#include <string>

#include "game/data/tables/DataRow.h"

namespace game {

class DRMission final : public DataRow<DRMission, TextLayout::B> {
public:
    const std::string& EnumTaskType() const { return m_EnumTaskType; }
    int GFLastMission() const { return m_GFLastMission; }
    float GFGoldReward() const { return m_GFGoldReward; }
    float GFDiamondReward() const { return m_GFDiamondReward; }
    int GFMissionCount() const { return m_GFMissionCount; }
    const std::string& ShowTaskName() const { return m_ShowTaskName; }

private:
    friend class DataRow<DRMission, TextLayout::B>;

    // Every property in column order: the text columns from the layout's first property column
    // on, and the binary fields after the id.
    template <class Row, class Visitor>
    static void Columns(Row& row, Visitor& visit)
    {
        visit(row.m_EnumTaskType);
        visit(row.m_GFLastMission);
        visit(row.m_GFGoldReward);
        visit(row.m_GFDiamondReward);
        visit(row.m_GFMissionCount);
        visit(row.m_ShowTaskName);
    }

    std::string m_EnumTaskType;
    int m_GFLastMission = 0;
    float m_GFGoldReward = 0.0f;
    float m_GFDiamondReward = 0.0f;
    int m_GFMissionCount = 0;
    std::string m_ShowTaskName;
};

}  // namespace game
