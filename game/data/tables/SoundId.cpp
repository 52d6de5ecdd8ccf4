/*
 * Translates between SoundId values and their names. A single constant table serves the listing
 * and both lookups, so a new sound needs its enumerator in the header and its entry here.
 */
#include "game/data/tables/SoundId.h"

#include <array>

namespace game {

namespace {

// The size must grow with the entries. Too small a size does not compile, but too large a size
// leaves zeroed entries at the end, with value None and an empty name, so looking up "" would
// return None instead of nothing.
constexpr std::array<EnumName<SoundId>, 31> kMembers{{
    {SoundId::None, "None"},
    {SoundId::enemy_explode, "enemy_explode"},
    {SoundId::EnemyImpact, "EnemyImpact"},
    {SoundId::fire_01, "fire_01"},
    {SoundId::fire_02, "fire_02"},
    {SoundId::fire_03, "fire_03"},
    {SoundId::fire_04, "fire_04"},
    {SoundId::BulletFollowSFX, "BulletFollowSFX"},
    {SoundId::DirtImpact, "DirtImpact"},
    {SoundId::Run, "Run"},
    {SoundId::battle_hitWood, "battle_hitWood"},
    {SoundId::battle_hitStone, "battle_hitStone"},
    {SoundId::battle_hitIron, "battle_hitIron"},
    {SoundId::enemy_killcombo2, "enemy_killcombo2"},
    {SoundId::headshot, "headshot"},
    {SoundId::c4_explode, "c4_explode"},
    {SoundId::drum_explode, "drum_explode"},
    {SoundId::battle_hitWater, "battle_hitWater"},
    {SoundId::enemy_Shoot, "enemy_Shoot"},
    {SoundId::enemy_bullet1, "enemy_bullet1"},
    {SoundId::enemy_bullet2, "enemy_bullet2"},
    {SoundId::enemy_bullet3, "enemy_bullet3"},
    {SoundId::enemy_bullet4, "enemy_bullet4"},
    {SoundId::enemy_bullet5, "enemy_bullet5"},
    {SoundId::wind, "wind"},
    {SoundId::snowwind, "snowwind"},
    {SoundId::hillwind, "hillwind"},
    {SoundId::seawater, "seawater"},
    {SoundId::cock_01, "cock_01"},
    {SoundId::cock_02, "cock_02"},
    {SoundId::Reload_fire, "Reload_fire"},
}};

}  // namespace

std::span<const EnumName<SoundId>> SoundIdMembers() { return kMembers; }

// The template argument is spelled out because the compiler cannot deduce it from a std::array
// passed where a std::span is expected.
std::string_view ToString(SoundId value) { return NameOfMember<SoundId>(kMembers, value); }

std::optional<SoundId> SoundIdFromName(std::string_view name) { return MemberOfName<SoundId>(kMembers, name); }

}  // namespace game
