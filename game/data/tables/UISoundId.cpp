/*
 * Pairs UISoundId values with their names in one constant table and searches it linearly for
 * either one.
 */
#include "game/data/tables/UISoundId.h"

#include <array>

namespace game {

namespace {

// Values and names should each appear once, because both searches return the first match and would
// never reach a duplicate.
constexpr std::array<EnumName<UISoundId>, 12> kMembers{{
    {UISoundId::None, "None"},
    {UISoundId::ui_button, "ui_button"},
    {UISoundId::ui_viewClose, "ui_viewClose"},
    {UISoundId::openreward, "openreward"},
    {UISoundId::ui_popupView, "ui_popupView"},
    {UISoundId::ui_resultwin, "ui_resultwin"},
    {UISoundId::ui_resultfail, "ui_resultfail"},
    {UISoundId::ui_getcoins, "ui_getcoins"},
    {UISoundId::start, "start"},
    {UISoundId::ui_notenough, "ui_notenough"},
    {UISoundId::getreward, "getreward"},
    {UISoundId::tab, "tab"},
}};

}  // namespace

std::span<const EnumName<UISoundId>> UISoundIdMembers() { return kMembers; }

std::string_view ToString(UISoundId value) { return NameOfMember<UISoundId>(kMembers, value); }

std::optional<UISoundId> UISoundIdFromName(std::string_view name) { return MemberOfName<UISoundId>(kMembers, name); }

}  // namespace game
