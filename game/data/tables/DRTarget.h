/*
 * Stores the settings of one target row as strings, integers, floats and flags. The DataRow base
 * fills them by passing a reader to Columns and uses the same list to write or describe the row;
 * callers read them through const accessors.
 */
#pragma once
// DRTarget: a kind of target. Text layout B; 13 properties.
#include <string>

#include "game/data/tables/DataRow.h"

namespace game {

class DRTarget final : public DataRow<DRTarget, TextLayout::B> {
public:
    const std::string& TargetType() const { return m_TargetType; }
    int EnityId() const { return m_EnityId; }
    float Health() const { return m_Health; }
    float BlastDamage() const { return m_BlastDamage; }
    int ExplosionRange() const { return m_ExplosionRange; }
    float HeadArmor() const { return m_HeadArmor; }
    float BodyArmor() const { return m_BodyArmor; }
    bool IsHumanTarget() const { return m_IsHumanTarget; }
    bool IsPassTarget() const { return m_IsPassTarget; }
    bool IsNeedSlowTime() const { return m_IsNeedSlowTime; }
    const std::string& UIIcon() const { return m_UIIcon; }
    int MainFormSort() const { return m_MainFormSort; }
    int AttentionIndex() const { return m_AttentionIndex; }

private:
    // The base calls Columns, which is private here, so it needs this friendship.
    friend class DataRow<DRTarget, TextLayout::B>;

    // Every property in column order: the text columns from the layout's first property column
    // on, and the binary fields after the id.
    template <class Row, class Visitor>
    static void Columns(Row& row, Visitor& visit)
    {
        visit(row.m_TargetType);
        visit(row.m_EnityId);
        visit(row.m_Health);
        // Only the field reaches the visitor, so its C++ type selects how the value is handled:
        // text column 6 goes into a float here, column 7 into an int below. Changing a member's
        // type changes how its column is read and written.
        visit(row.m_BlastDamage);
        visit(row.m_ExplosionRange);
        visit(row.m_HeadArmor);
        visit(row.m_BodyArmor);
        visit(row.m_IsHumanTarget);
        visit(row.m_IsPassTarget);
        visit(row.m_IsNeedSlowTime);
        visit(row.m_UIIcon);
        visit(row.m_MainFormSort);
        visit(row.m_AttentionIndex);
    }

    std::string m_TargetType;
    // Without initializers, the numbers and flags of a default-constructed row would be
    // indeterminate until a parse fills them.
    int m_EnityId = 0;
    float m_Health = 0.0f;
    float m_BlastDamage = 0.0f;
    int m_ExplosionRange = 0;
    float m_HeadArmor = 0.0f;
    float m_BodyArmor = 0.0f;
    bool m_IsHumanTarget = false;
    bool m_IsPassTarget = false;
    bool m_IsNeedSlowTime = false;
    std::string m_UIIcon;
    int m_MainFormSort = 0;
    int m_AttentionIndex = 0;
};

}  // namespace game
