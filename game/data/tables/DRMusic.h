#pragma once
// DRMusic: a piece of music, keyed by its MusicId. Text layout B; 4 properties.
#include <string>

#include "game/data/tables/DataRow.h"
#include "game/data/tables/NumberedPropertyGroup.h"

namespace game {

class DRMusic final : public DataRow<DRMusic, TextLayout::B> {
public:
    const std::string& MusicName() const { return m_MusicName; }
    const std::string& AssetName() const { return m_AssetName; }
    bool IsMp3() const { return m_IsMp3; }
    float Volume() const { return m_Volume; }

    // The numbered group IsMp: the single pair (3, IsMp3).
    bool GetIsMp(int number) const { return m_IsMp.Get(number); }
    bool GetIsMpAt(int index) const { return m_IsMp.GetAt(index); }
    int IsMpCount() const { return m_IsMp.Count(); }

private:
    friend class DataRow<DRMusic, TextLayout::B>;

    // Every property in column order: the text columns from the layout's first property column
    // on, and the binary fields after the id.
    template <class Row, class Visitor>
    static void Columns(Row& row, Visitor& visit)
    {
        visit(row.m_MusicName);
        visit(row.m_AssetName);
        visit(row.m_IsMp3);
        visit(row.m_Volume);
    }

    void GeneratePropertyArray()
    {
        m_IsMp.Clear();
        m_IsMp.Add(3, m_IsMp3);
    }

    std::string m_MusicName;
    std::string m_AssetName;
    bool m_IsMp3 = false;
    float m_Volume = 0.0f;
    NumberedPropertyGroup<bool> m_IsMp{"IsMp"};
};

}  // namespace game
