#pragma once
// DROnlineBox: a timed reward box variant. Text layout A; 6 properties.
#include <string>

#include "game/data/tables/DataRow.h"

namespace game {

class DROnlineBox final : public DataRow<DROnlineBox, TextLayout::A> {
public:
    const std::string& GFOnlineBoxDesc() const { return m_GFOnlineBoxDesc; }
    int GFOnlineBoxType() const { return m_GFOnlineBoxType; }
    int GFCostTime() const { return m_GFCostTime; }
    const std::string& GFRewardTime() const { return m_GFRewardTime; }
    const std::string& GFRewardAds() const { return m_GFRewardAds; }
    int GFRate() const { return m_GFRate; }

private:
    friend class DataRow<DROnlineBox, TextLayout::A>;

    // Every property in column order: the text columns from the layout's first property column
    // on, and the binary fields after the id.
    template <class Row, class Visitor>
    static void Columns(Row& row, Visitor& visit)
    {
        visit(row.m_GFOnlineBoxDesc);
        visit(row.m_GFOnlineBoxType);
        visit(row.m_GFCostTime);
        visit(row.m_GFRewardTime);
        visit(row.m_GFRewardAds);
        visit(row.m_GFRate);
    }

    std::string m_GFOnlineBoxDesc;
    int m_GFOnlineBoxType = 0;
    int m_GFCostTime = 0;
    std::string m_GFRewardTime;
    std::string m_GFRewardAds;
    int m_GFRate = 0;
};

}  // namespace game
