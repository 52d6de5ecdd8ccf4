#pragma once
#include "game/data/tables/DRGun.h"

namespace game {

// Read-only view of one gun row.
class GunInfo {
public:
    explicit GunInfo(const DRGun& row) : m_Row(row) {}

    int GetId() const { return m_Row.Id(); }
    float GetAttackValue() const { return m_Row.AttackValue(); }
    float GetShootIntervalTime() const { return m_Row.ShootIntervalTime(); }
    int GetVibrateValue() const { return m_Row.VibrateValue(); }
    // Sound id of the shot.
    int GetSound() const { return m_Row.Sound(); }
    const DRGun& GetDRGun() const { return m_Row; }

private:
    const DRGun& m_Row;
};

}  // namespace game
