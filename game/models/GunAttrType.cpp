/*
 * Maps each gun attribute type to its name through one switch, returning views of string literals
 * that stay valid for the whole run.
 */
#include "game/models/GunAttrType.h"

namespace game {

std::string_view GunAttrTypeName(GunAttrType type)
{
    switch (type) {
    case GunAttrType::ShootSpeed: return "ShootSpeed";
    case GunAttrType::Magazine: return "Magazine";
    case GunAttrType::Damage: return "Damage";
    case GunAttrType::Penetrate: return "Penetrate";
    case GunAttrType::SniperLens: return "SniperLens";
    case GunAttrType::Range: return "Range";
    case GunAttrType::Mass: return "Mass";
    case GunAttrType::Recoil: return "Recoil";
    case GunAttrType::ReloadTime: return "ReloadTime";
    }
    // Reached only by a number cast to the type that matches no case, such as 9.
    return {};
}

}  // namespace game
