#pragma once
#include <string_view>

#include "game/models/GunPartKind.h"

namespace game {

// The member name of a part kind, as the refit form names its tabs and reports them.
inline std::string_view GunPartKindName(GunPartKind kind)
{
    switch (kind) {
    case GunPartKind::Default: return "Default";
    case GunPartKind::GunFrame: return "GunFrame";
    case GunPartKind::GunStock: return "GunStock";
    case GunPartKind::GunBarrel: return "GunBarrel";
    case GunPartKind::Magazine: return "Magazine";
    case GunPartKind::GunSight: return "GunSight";
    case GunPartKind::Attachments: return "Attachments";
    case GunPartKind::Laser: return "Laser";
    case GunPartKind::Bolt: return "Bolt";
    }
    return "Default";
}

}  // namespace game
