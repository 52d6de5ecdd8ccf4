#pragma once
#include "game/data/progress/GunInfo.h"

namespace game {

// The aim-sensitivity pair of the equipped gun. The camera's look speed is multiplied by
// GunSensitivity * (PlayerSensitivity + 0.5).
class SniperSensitivity {
public:
    // `playerSensitivity` is the player's stored setting; `debugOverride` replaces the gun row's
    // sensitivity when it is above 0.
    SniperSensitivity(const GunInfo& gun, float playerSensitivity, float debugOverride)
        : m_PlayerSensitivity(playerSensitivity),
          m_GunSensitivity(debugOverride > 0.0f ? debugOverride : gun.GetDRGun().Sentivity())
    {}

    float PlayerSensitivity() const { return m_PlayerSensitivity; }
    // The slider moved; the gun's factor stays as it was built.
    void SetPlayerSensitivity(float value) { m_PlayerSensitivity = value; }
    float GunSensitivity() const { return m_GunSensitivity; }

private:
    float m_PlayerSensitivity;
    float m_GunSensitivity;
};

}  // namespace game
