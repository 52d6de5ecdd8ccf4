#pragma once
// DRLevelUnlockBox: an item that becomes available at a level. Text layout B; 5 properties.

#include "game/data/tables/DataRow.h"

namespace game {

class DRLevelUnlockBox final : public DataRow<DRLevelUnlockBox, TextLayout::B> {
public:
    int TargetLvId() const { return m_TargetLvId; }
    int TargetType() const { return m_TargetType; }
    int TargetId() const { return m_TargetId; }
    int TargetCostType() const { return m_TargetCostType; }
    int TargetCostNum() const { return m_TargetCostNum; }

private:
    friend class DataRow<DRLevelUnlockBox, TextLayout::B>;

    // Every property in column order: the text columns from the layout's first property column
    // on, and the binary fields after the id.
    template <class Row, class Visitor>
    static void Columns(Row& row, Visitor& visit)
    {
        visit(row.m_TargetLvId);
        visit(row.m_TargetType);
        visit(row.m_TargetId);
        visit(row.m_TargetCostType);
        visit(row.m_TargetCostNum);
    }

    int m_TargetLvId = 0;
    int m_TargetType = 0;
    int m_TargetId = 0;
    int m_TargetCostType = 0;
    int m_TargetCostNum = 0;
};

}  // namespace game
