#pragma once
#include <string>

#include "game/level/Stance.h"
#include "game/targets/CarrierType.h"

namespace game {

// Where the player stands in one area of a layout. References to scene objects are their paths in
// the level scene ("Points/Level1/Area1/HidePoint"); empty means none.
class PlayerPointData {
public:
    Stance m_BlindageType = Stance::None;
    CarrierType m_CarrierType = CarrierType::None;
    Stance m_PassAreaType = Stance::None;
    std::string m_PlayerHidePointTransform;
    std::string VehiclePath;  // the carrier's flight to this area

    friend bool operator==(const PlayerPointData&, const PlayerPointData&) = default;
};

}  // namespace game
