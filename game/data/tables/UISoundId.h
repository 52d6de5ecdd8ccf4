#pragma once
// Interface sound ids; each value is the Id of a DRUISound row.
#include <optional>
#include <span>
#include <string_view>

#include "game/data/tables/EnumNames.h"

namespace game {

enum class UISoundId : int {
    None = 0,
    ui_button = 10000,
    ui_viewClose = 10001,
    openreward = 10002,
    ui_popupView = 10003,
    ui_resultwin = 10004,
    ui_resultfail = 10005,
    ui_getcoins = 10006,
    start = 10007,
    ui_notenough = 10008,
    getreward = 10009,
    tab = 10010
};

// Every member in declaration order, with its name.
std::span<const EnumName<UISoundId>> UISoundIdMembers();
// The member's name; "" for a value that names no member.
std::string_view ToString(UISoundId value);
// The member of this exact name, as table cells and other rows name them.
std::optional<UISoundId> UISoundIdFromName(std::string_view name);

}  // namespace game
