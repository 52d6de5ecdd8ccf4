/*
 * Holds one gun row, filled through Columns and then read through const accessors. A visitor
 * receives the members one after another and treats each by its type, so adding a property means
 * adding a member, an accessor and a visit at the matching column.
 */
#pragma once
// DRGun: a gun's base statistics. Text layout A; 13 properties.
#include <string>

#include "game/data/tables/DataRow.h"

namespace game {

class DRGun final : public DataRow<DRGun, TextLayout::A> {
public:
    const std::string& GunName() const { return m_GunName; }
    int Sound() const { return m_Sound; }
    float AttackValue() const { return m_AttackValue; }
    float ShootIntervalTime() const { return m_ShootIntervalTime; }
    int AimType() const { return m_AimType; }
    int Magazine() const { return m_Magazine; }
    int VibrateValue() const { return m_VibrateValue; }
    // SniperSensitivity takes this as the gun's factor unless its debug override is above 0.
    float Sentivity() const { return m_Sentivity; }
    float Recoil() const { return m_Recoil; }
    float LensFov() const { return m_LensFov; }
    float ReloadTime() const { return m_ReloadTime; }
    float MASS() const { return m_MASS; }
    float FieldOfFire() const { return m_FieldOfFire; }

private:
    friend class DataRow<DRGun, TextLayout::A>;

    // Every property in column order: the text columns from the layout's first property column
    // on, and the binary fields after the id.
    template <class Row, class Visitor>
    static void Columns(Row& row, Visitor& visit)
    {
        visit(row.m_GunName);
        // A 7-bit encoded int varies in length: 5 takes one byte and 300 takes two. Later fields
        // therefore have no fixed offset and can be reached only by reading those before them.
        visit(row.m_Sound);
        visit(row.m_AttackValue);
        visit(row.m_ShootIntervalTime);
        visit(row.m_AimType);
        visit(row.m_Magazine);
        visit(row.m_VibrateValue);
        visit(row.m_Sentivity);
        // From here on the names, types and order match five properties of DRComponent, but each
        // class lists its own, so a change to one does not carry over.
        visit(row.m_Recoil);
        visit(row.m_LensFov);
        visit(row.m_ReloadTime);
        visit(row.m_MASS);
        visit(row.m_FieldOfFire);
    }

    std::string m_GunName;
    int m_Sound = 0;
    float m_AttackValue = 0.0f;
    float m_ShootIntervalTime = 0.0f;
    int m_AimType = 0;
    int m_Magazine = 0;
    int m_VibrateValue = 0;
    float m_Sentivity = 0.0f;
    float m_Recoil = 0.0f;
    float m_LensFov = 0.0f;
    float m_ReloadTime = 0.0f;
    float m_MASS = 0.0f;
    float m_FieldOfFire = 0.0f;
};

}  // namespace game
