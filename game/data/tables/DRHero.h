#pragma once
// DRHero: a shooter skin. Text layout B; 11 properties.
#include <string>

#include "game/data/tables/DataRow.h"

namespace game {

class DRHero final : public DataRow<DRHero, TextLayout::B> {
public:
    int EnityId() const { return m_EnityId; }
    const std::string& SkinTex() const { return m_SkinTex; }
    const std::string& EnumName() const { return m_EnumName; }
    int ArmorValue() const { return m_ArmorValue; }
    float AccuracyValue() const { return m_AccuracyValue; }
    float RewardValue() const { return m_RewardValue; }
    const std::string& ShopPath() const { return m_ShopPath; }
    const std::string& UIIcon() const { return m_UIIcon; }
    int UnlockType() const { return m_UnlockType; }
    int Cost() const { return m_Cost; }
    int Sort() const { return m_Sort; }

private:
    friend class DataRow<DRHero, TextLayout::B>;

    // Every property in column order: the text columns from the layout's first property column
    // on, and the binary fields after the id.
    template <class Row, class Visitor>
    static void Columns(Row& row, Visitor& visit)
    {
        visit(row.m_EnityId);
        visit(row.m_SkinTex);
        visit(row.m_EnumName);
        visit(row.m_ArmorValue);
        visit(row.m_AccuracyValue);
        visit(row.m_RewardValue);
        visit(row.m_ShopPath);
        visit(row.m_UIIcon);
        visit(row.m_UnlockType);
        visit(row.m_Cost);
        visit(row.m_Sort);
    }

    int m_EnityId = 0;
    std::string m_SkinTex;
    std::string m_EnumName;
    int m_ArmorValue = 0;
    float m_AccuracyValue = 0.0f;
    float m_RewardValue = 0.0f;
    std::string m_ShopPath;
    std::string m_UIIcon;
    int m_UnlockType = 0;
    int m_Cost = 0;
    int m_Sort = 0;
};

}  // namespace game
