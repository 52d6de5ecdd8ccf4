#pragma once
// DRSound: an in-level sound, keyed by its SoundId. Text layout B; 7 properties.
#include <string>

#include "game/data/tables/DataRow.h"
#include "game/data/tables/NumberedPropertyGroup.h"

namespace game {

class DRSound final : public DataRow<DRSound, TextLayout::B> {
public:
    const std::string& AssetName() const { return m_AssetName; }
    int Priority() const { return m_Priority; }
    bool Loop() const { return m_Loop; }
    float Volume() const { return m_Volume; }
    float SpatialBlend() const { return m_SpatialBlend; }
    float MaxDistance() const { return m_MaxDistance; }
    bool IsMp3() const { return m_IsMp3; }

    // The numbered group IsMp: the single pair (3, IsMp3).
    bool GetIsMp(int number) const { return m_IsMp.Get(number); }
    bool GetIsMpAt(int index) const { return m_IsMp.GetAt(index); }
    int IsMpCount() const { return m_IsMp.Count(); }

private:
    friend class DataRow<DRSound, TextLayout::B>;

    // Every property in column order: the text columns from the layout's first property column
    // on, and the binary fields after the id.
    template <class Row, class Visitor>
    static void Columns(Row& row, Visitor& visit)
    {
        visit(row.m_AssetName);
        visit(row.m_Priority);
        visit(row.m_Loop);
        visit(row.m_Volume);
        visit(row.m_SpatialBlend);
        visit(row.m_MaxDistance);
        visit(row.m_IsMp3);
    }

    void GeneratePropertyArray()
    {
        m_IsMp.Clear();
        m_IsMp.Add(3, m_IsMp3);
    }

    std::string m_AssetName;
    int m_Priority = 0;
    bool m_Loop = false;
    float m_Volume = 0.0f;
    float m_SpatialBlend = 0.0f;
    float m_MaxDistance = 0.0f;
    bool m_IsMp3 = false;
    NumberedPropertyGroup<bool> m_IsMp{"IsMp"};
};

}  // namespace game
