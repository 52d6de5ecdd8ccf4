#pragma once
// Music ids; each value is the Id of a DRMusic row.
#include <optional>
#include <span>
#include <string_view>

#include "game/data/tables/EnumNames.h"

namespace game {

enum class MusicId : int {
    None = 0,
    bgm_main = 1,
    bgm_shop = 2,
    bgm_sniper_low = 3,
    bgm_sniper_med = 4,
    bgm_sniper_high = 5
};

// Every member in declaration order, with its name.
std::span<const EnumName<MusicId>> MusicIdMembers();
// The member's name; "" for a value that names no member.
std::string_view ToString(MusicId value);
// The member of this exact name, as table cells and other rows name them.
std::optional<MusicId> MusicIdFromName(std::string_view name);

}  // namespace game
