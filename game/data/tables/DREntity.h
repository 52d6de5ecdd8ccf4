#pragma once
// DREntity: a kind of entity the game shows. Text layout B; 3 properties.
#include <string>

#include "game/data/tables/DataRow.h"

namespace game {

class DREntity final : public DataRow<DREntity, TextLayout::B> {
public:
    const std::string& EnityName() const { return m_EnityName; }
    const std::string& AssetName() const { return m_AssetName; }
    const std::string& EntityGroup() const { return m_EntityGroup; }

private:
    friend class DataRow<DREntity, TextLayout::B>;

    // Every property in column order: the text columns from the layout's first property column
    // on, and the binary fields after the id.
    template <class Row, class Visitor>
    static void Columns(Row& row, Visitor& visit)
    {
        visit(row.m_EnityName);
        visit(row.m_AssetName);
        visit(row.m_EntityGroup);
    }

    std::string m_EnityName;
    std::string m_AssetName;
    std::string m_EntityGroup;
};

}  // namespace game
