#pragma once
// DRLevelReward: the coin reward of a level. Text layout A; 1 properties.

#include "game/data/tables/DataRow.h"

namespace game {

class DRLevelReward final : public DataRow<DRLevelReward, TextLayout::A> {
public:
    int FirstWinGold() const { return m_FirstWinGold; }

private:
    friend class DataRow<DRLevelReward, TextLayout::A>;

    // Every property in column order: the text columns from the layout's first property column
    // on, and the binary fields after the id.
    template <class Row, class Visitor>
    static void Columns(Row& row, Visitor& visit)
    {
        visit(row.m_FirstWinGold);
    }

    int m_FirstWinGold = 0;
};

}  // namespace game
