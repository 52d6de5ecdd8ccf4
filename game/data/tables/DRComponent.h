/*
 * Holds one table row whose members are filled by a visitor instead of by setters. Columns hands
 * each member to the visitor, whose overload for that type, as in BinaryRowReader, decides how the
 * field is read. Other code sees the values through const accessors, and those that return
 * references are valid only while the row lives.
 */
#pragma once
// DRComponent: a gun part that can be fitted. Text layout A; 17 properties.
#include <string>
#include <vector>

#include "game/data/tables/DataRow.h"

namespace game {

class DRComponent final : public DataRow<DRComponent, TextLayout::A> {
public:
    const std::string& ComponentName() const { return m_ComponentName; }
    int GunPart() const { return m_GunPart; }
    const std::vector<int>& ApplyToGunId() const { return m_ApplyToGunId; }
    const std::string& ModelPath() const { return m_ModelPath; }
    const std::string& UIIconPath() const { return m_UIIconPath; }
    // A plain int, not the enum. Inside this class the name hides game::UnlockType, so the enum
    // would have to be written qualified here.
    int UnlockType() const { return m_UnlockType; }
    int Cost() const { return m_Cost; }
    int Rank() const { return m_Rank; }
    int PartSort() const { return m_PartSort; }
    bool IsEmpty() const { return m_IsEmpty; }
    float Recoil() const { return m_Recoil; }
    float LensFov() const { return m_LensFov; }
    float ReloadTime() const { return m_ReloadTime; }
    float MASS() const { return m_MASS; }
    float FieldOfFire() const { return m_FieldOfFire; }
    int InteractionType() const { return m_InteractionType; }
    bool IsCanRefit() const { return m_IsCanRefit; }

private:
    // Columns is private, so the base needs this friendship to call it.
    friend class DataRow<DRComponent, TextLayout::A>;

    // Every property in column order: the text columns from the layout's first property column
    // on, and the binary fields after the id.
    template <class Row, class Visitor>
    static void Columns(Row& row, Visitor& visit)
    {
        // Position is the only link between a column and its member. Swapping two neighbours of
        // one type, such as m_UnlockType and m_Cost, would still compile and read without error,
        // but with their values exchanged.
        visit(row.m_ComponentName);
        visit(row.m_GunPart);
        // In the binary form this list has a 4-byte count and 4-byte elements, unlike the 7-bit
        // encoded ints around it.
        visit(row.m_ApplyToGunId);
        visit(row.m_ModelPath);
        visit(row.m_UIIconPath);
        visit(row.m_UnlockType);
        visit(row.m_Cost);
        visit(row.m_Rank);
        visit(row.m_PartSort);
        visit(row.m_IsEmpty);
        visit(row.m_Recoil);
        visit(row.m_LensFov);
        visit(row.m_ReloadTime);
        visit(row.m_MASS);
        visit(row.m_FieldOfFire);
        visit(row.m_InteractionType);
        visit(row.m_IsCanRefit);
    }

    std::string m_ComponentName;
    // The explicit zeros matter for numbers and bools, which would otherwise be indeterminate
    // until visited; strings and vectors start empty by themselves.
    int m_GunPart = 0;
    std::vector<int> m_ApplyToGunId;
    std::string m_ModelPath;
    std::string m_UIIconPath;
    int m_UnlockType = 0;
    int m_Cost = 0;
    int m_Rank = 0;
    int m_PartSort = 0;
    bool m_IsEmpty = false;
    float m_Recoil = 0.0f;
    float m_LensFov = 0.0f;
    float m_ReloadTime = 0.0f;
    float m_MASS = 0.0f;
    float m_FieldOfFire = 0.0f;
    int m_InteractionType = 0;
    bool m_IsCanRefit = false;
};

}  // namespace game
