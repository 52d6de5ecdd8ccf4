#pragma once

namespace game {

// The part slots of a gun; the values are those the tables store.
enum class GunPartKind : int {
    Default = 0,
    GunFrame = 1,
    GunStock = 2,
    GunBarrel = 3,
    Magazine = 4,
    GunSight = 5,
    Attachments = 6,
    Laser = 7,
    Bolt = 8,
};

}  // namespace game
