#pragma once
// DRUISound: an interface sound, keyed by its UISoundId. Text layout B; 4 properties.
#include <string>

#include "game/data/tables/DataRow.h"
#include "game/data/tables/NumberedPropertyGroup.h"

namespace game {

class DRUISound final : public DataRow<DRUISound, TextLayout::B> {
public:
    const std::string& AssetName() const { return m_AssetName; }
    int Priority() const { return m_Priority; }
    float Volume() const { return m_Volume; }
    bool IsMp3() const { return m_IsMp3; }

    // The numbered group IsMp: the single pair (3, IsMp3).
    bool GetIsMp(int number) const { return m_IsMp.Get(number); }
    bool GetIsMpAt(int index) const { return m_IsMp.GetAt(index); }
    int IsMpCount() const { return m_IsMp.Count(); }

private:
    friend class DataRow<DRUISound, TextLayout::B>;

    // Every property in column order: the text columns from the layout's first property column
    // on, and the binary fields after the id.
    template <class Row, class Visitor>
    static void Columns(Row& row, Visitor& visit)
    {
        visit(row.m_AssetName);
        visit(row.m_Priority);
        visit(row.m_Volume);
        visit(row.m_IsMp3);
    }

    void GeneratePropertyArray()
    {
        m_IsMp.Clear();
        m_IsMp.Add(3, m_IsMp3);
    }

    std::string m_AssetName;
    int m_Priority = 0;
    float m_Volume = 0.0f;
    bool m_IsMp3 = false;
    NumberedPropertyGroup<bool> m_IsMp{"IsMp"};
};

}  // namespace game
