#pragma once
// What handling a gun component's model takes part in (DRComponent.InteractionType).
#include <optional>
#include <span>
#include <string_view>

#include "game/data/tables/EnumNames.h"

namespace game {

enum class GunInteraction : int { None = 0, OpenFire = 1, Remagazine = 2, CutFireMode = 3, PullBolt = 4 };

// Every member in declaration order, with its name.
std::span<const EnumName<GunInteraction>> GunInteractionMembers();
// The member's name; "" for a value that names no member.
std::string_view ToString(GunInteraction value);
// The member of this exact name, as table cells and other rows name them.
std::optional<GunInteraction> GunInteractionFromName(std::string_view name);

}  // namespace game
