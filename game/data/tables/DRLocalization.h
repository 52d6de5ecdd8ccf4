/*
 * Holds one row of text columns and leaves parsing and writing to the DataRow base. That base
 * passes the row and a reader, writer or describer to Columns, which hands over the fields one
 * after another; the accessors then give read-only references to the stored strings.
 */
#pragma once
// DRLocalization: the texts of one TextId key in every language. Text layout B; 13 properties.
#include <string>

#include "game/data/tables/DataRow.h"

namespace game {

class DRLocalization final : public DataRow<DRLocalization, TextLayout::B> {
public:
    // Each accessor returns a reference into the row, so it dangles once the row is destroyed;
    // copy the string to keep it longer.
    const std::string& EnumName() const { return m_EnumName; }
    const std::string& English() const { return m_English; }
    const std::string& ChineseSimplified() const { return m_ChineseSimplified; }
    const std::string& Russian() const { return m_Russian; }
    const std::string& ChineseTraditional() const { return m_ChineseTraditional; }
    const std::string& Portuguese() const { return m_Portuguese; }
    const std::string& Spanish() const { return m_Spanish; }
    const std::string& Thai() const { return m_Thai; }
    const std::string& Korean() const { return m_Korean; }
    const std::string& Japanese() const { return m_Japanese; }
    const std::string& Indonesian() const { return m_Indonesian; }
    const std::string& German() const { return m_German; }
    const std::string& Vietnamese() const { return m_Vietnamese; }

private:
    friend class DataRow<DRLocalization, TextLayout::B>;

    // Every property in column order: the text columns from the layout's first property column
    // on, and the binary fields after the id.
    template <class Row, class Visitor>
    static void Columns(Row& row, Visitor& visit)
    {
        // Layout B starts its properties at text column 3, so EnumName comes from column 3,
        // English from 4 and Vietnamese from 15. All the fields are strings, so two swapped lines
        // still compile and silently exchange two languages.
        visit(row.m_EnumName);
        visit(row.m_English);
        visit(row.m_ChineseSimplified);
        visit(row.m_Russian);
        visit(row.m_ChineseTraditional);
        visit(row.m_Portuguese);
        visit(row.m_Spanish);
        visit(row.m_Thai);
        visit(row.m_Korean);
        visit(row.m_Japanese);
        visit(row.m_Indonesian);
        visit(row.m_German);
        visit(row.m_Vietnamese);
    }

    std::string m_EnumName;
    std::string m_English;
    std::string m_ChineseSimplified;
    std::string m_Russian;
    std::string m_ChineseTraditional;
    std::string m_Portuguese;
    std::string m_Spanish;
    std::string m_Thai;
    std::string m_Korean;
    std::string m_Japanese;
    std::string m_Indonesian;
    std::string m_German;
    std::string m_Vietnamese;
};

}  // namespace game
