#pragma once
// DRGunShop: how a gun is unlocked, shown and handled. Text layout B; 11 properties.
#include <string>

#include "game/data/tables/DataRow.h"

namespace game {

class DRGunShop final : public DataRow<DRGunShop, TextLayout::B> {
public:
    int UnlockType() const { return m_UnlockType; }
    int Cost() const { return m_Cost; }
    int Sort() const { return m_Sort; }
    const std::string& ShopPath() const { return m_ShopPath; }
    const std::string& UIShowTex() const { return m_UIShowTex; }
    int FireBulletCount() const { return m_FireBulletCount; }
    bool IsTouchMagazine() const { return m_IsTouchMagazine; }
    bool IsSemiAutoBolt() const { return m_IsSemiAutoBolt; }
    float FireIntervalTime() const { return m_FireIntervalTime; }
    int PullBoltType() const { return m_PullBoltType; }
    int RemagazineType() const { return m_RemagazineType; }

private:
    friend class DataRow<DRGunShop, TextLayout::B>;

    // Every property in column order: the text columns from the layout's first property column
    // on, and the binary fields after the id.
    template <class Row, class Visitor>
    static void Columns(Row& row, Visitor& visit)
    {
        visit(row.m_UnlockType);
        visit(row.m_Cost);
        visit(row.m_Sort);
        visit(row.m_ShopPath);
        visit(row.m_UIShowTex);
        visit(row.m_FireBulletCount);
        visit(row.m_IsTouchMagazine);
        visit(row.m_IsSemiAutoBolt);
        visit(row.m_FireIntervalTime);
        visit(row.m_PullBoltType);
        visit(row.m_RemagazineType);
    }

    int m_UnlockType = 0;
    int m_Cost = 0;
    int m_Sort = 0;
    std::string m_ShopPath;
    std::string m_UIShowTex;
    int m_FireBulletCount = 0;
    bool m_IsTouchMagazine = false;
    bool m_IsSemiAutoBolt = false;
    float m_FireIntervalTime = 0.0f;
    int m_PullBoltType = 0;
    int m_RemagazineType = 0;
};

}  // namespace game
