#pragma once
// DRHitObs: what a bullet does when it hits an obstacle material. Text layout B; 3 properties.
#include <string>

#include "game/data/tables/DataRow.h"

namespace game {

class DRHitObs final : public DataRow<DRHitObs, TextLayout::B> {
public:
    const std::string& ObsType() const { return m_ObsType; }
    const std::string& HitEffect() const { return m_HitEffect; }
    const std::string& HitAudio() const { return m_HitAudio; }

private:
    friend class DataRow<DRHitObs, TextLayout::B>;

    // Every property in column order: the text columns from the layout's first property column
    // on, and the binary fields after the id.
    template <class Row, class Visitor>
    static void Columns(Row& row, Visitor& visit)
    {
        visit(row.m_ObsType);
        visit(row.m_HitEffect);
        visit(row.m_HitAudio);
    }

    std::string m_ObsType;
    std::string m_HitEffect;
    std::string m_HitAudio;
};

}  // namespace game
