#pragma once
// The menu forms' own sprites, by name (made by the content generator with the others, in
// ui/sprites/): the refit form's part tabs and grade backgrounds, and the arrows and badges of the
// gun menus.
#include <array>
#include <string_view>

#include "game/models/GunPartKind.h"

namespace game::MenuSprites {

inline constexpr std::string_view ArrowLeft = "menu_arrow_left";
inline constexpr std::string_view ArrowDown = "menu_arrow_down";
inline constexpr std::string_view Recommend = "menu_recommend";
// The in-use badge of the hero cells: the default one and the Russian one.
inline constexpr std::string_view PlayedBadge = "menu_badge_played";
inline constexpr std::string_view PlayedBadgeRussian = "menu_badge_played_ru";
inline constexpr std::string_view NoAds = "menu_no_ads";

// A component cell's background by the component's Rank (0 to 3).
inline constexpr std::array<std::string_view, 4> GradeBackgrounds{"menu_grade_bg_0", "menu_grade_bg_1",
                                                                  "menu_grade_bg_2", "menu_grade_bg_3"};

// The part tabs' icons, normal and selected, by part kind (GunFrame to Bolt).
inline constexpr std::array<std::string_view, 8> PartTabs{
    "menu_part_frame", "menu_part_stock",      "menu_part_barrel", "menu_part_magazine",
    "menu_part_sight", "menu_part_attachment", "menu_part_laser",  "menu_part_bolt"};
inline constexpr std::array<std::string_view, 8> PartTabsSelected{
    "menu_part_frame_on", "menu_part_stock_on",      "menu_part_barrel_on", "menu_part_magazine_on",
    "menu_part_sight_on", "menu_part_attachment_on", "menu_part_laser_on",  "menu_part_bolt_on"};

// None for Default.
inline constexpr std::string_view PartTab(GunPartKind kind, bool selected)
{
    const int k = static_cast<int>(kind);
    if (k < 1 || k > 8) return {};
    return selected ? PartTabsSelected[static_cast<std::size_t>(k - 1)] : PartTabs[static_cast<std::size_t>(k - 1)];
}

}  // namespace game::MenuSprites
