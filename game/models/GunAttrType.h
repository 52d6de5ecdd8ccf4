#pragma once
#include <string_view>

namespace game {

// The qualities of a gun; the values are ours to keep stable. Only SniperLens, Range, Mass, Recoil
// and ReloadTime have attribute lines; the others are read from the gun row directly.
enum class GunAttrType : int {
    ShootSpeed = 0,
    Magazine = 1,
    Damage = 2,
    Penetrate = 3,
    SniperLens = 4,
    Range = 5,
    Mass = 6,
    Recoil = 7,
    ReloadTime = 8,
};

// The member's name, for logs; empty for a value outside the enumeration.
std::string_view GunAttrTypeName(GunAttrType type);

}  // namespace game
