#pragma once
// DRTryGun: a lent gun with its parts. Text layout A; 4 properties.
#include <string>
#include <vector>

#include "game/data/tables/DataRow.h"

namespace game {

class DRTryGun final : public DataRow<DRTryGun, TextLayout::A> {
public:
    int GunId() const { return m_GunId; }
    const std::vector<int>& GunPart() const { return m_GunPart; }
    const std::string& ComponentId() const { return m_ComponentId; }
    int Rank() const { return m_Rank; }

private:
    friend class DataRow<DRTryGun, TextLayout::A>;

    // Every property in column order: the text columns from the layout's first property column
    // on, and the binary fields after the id.
    template <class Row, class Visitor>
    static void Columns(Row& row, Visitor& visit)
    {
        visit(row.m_GunId);
        visit(row.m_GunPart);
        visit(row.m_ComponentId);
        visit(row.m_Rank);
    }

    int m_GunId = 0;
    std::vector<int> m_GunPart;
    std::string m_ComponentId;
    int m_Rank = 0;
};

}  // namespace game
