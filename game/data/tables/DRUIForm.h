#pragma once
// DRUIForm: one UI form, keyed by its UIFormId. Text layout B; 4 properties.
#include <string>

#include "game/data/tables/DataRow.h"

namespace game {

class DRUIForm final : public DataRow<DRUIForm, TextLayout::B> {
public:
    const std::string& AssetName() const { return m_AssetName; }
    const std::string& UIGroupName() const { return m_UIGroupName; }
    bool AllowMultiInstance() const { return m_AllowMultiInstance; }
    bool PauseCoveredUIForm() const { return m_PauseCoveredUIForm; }

private:
    friend class DataRow<DRUIForm, TextLayout::B>;

    // Every property in column order: the text columns from the layout's first property column
    // on, and the binary fields after the id.
    template <class Row, class Visitor>
    static void Columns(Row& row, Visitor& visit)
    {
        visit(row.m_AssetName);
        visit(row.m_UIGroupName);
        visit(row.m_AllowMultiInstance);
        visit(row.m_PauseCoveredUIForm);
    }

    std::string m_AssetName;
    std::string m_UIGroupName;
    bool m_AllowMultiInstance = false;
    bool m_PauseCoveredUIForm = false;
};

}  // namespace game
