#pragma once
// DRSignIn: one day of the sign-in calendar. Text layout A; 2 properties.

#include "game/data/tables/DataRow.h"

namespace game {

class DRSignIn final : public DataRow<DRSignIn, TextLayout::A> {
public:
    int GFRewardType() const { return m_GFRewardType; }
    int GFRewardCount() const { return m_GFRewardCount; }

private:
    friend class DataRow<DRSignIn, TextLayout::A>;

    // Every property in column order: the text columns from the layout's first property column
    // on, and the binary fields after the id.
    template <class Row, class Visitor>
    static void Columns(Row& row, Visitor& visit)
    {
        visit(row.m_GFRewardType);
        visit(row.m_GFRewardCount);
    }

    int m_GFRewardType = 0;
    int m_GFRewardCount = 0;
};

}  // namespace game
