/*
 * Holds the one table that pairs each GunInteraction value with its name, and answers lookups in
 * both directions by scanning it.
 */
#include "game/data/tables/GunInteraction.h"

#include <array>

namespace game {

namespace {

constexpr std::array<EnumName<GunInteraction>, 5> kMembers{{
    {GunInteraction::None, "None"},
    {GunInteraction::OpenFire, "OpenFire"},
    {GunInteraction::Remagazine, "Remagazine"},
    {GunInteraction::CutFireMode, "CutFireMode"},
    {GunInteraction::PullBolt, "PullBolt"},
}};

}  // namespace

std::span<const EnumName<GunInteraction>> GunInteractionMembers() { return kMembers; }

std::string_view ToString(GunInteraction value) { return NameOfMember<GunInteraction>(kMembers, value); }

std::optional<GunInteraction> GunInteractionFromName(std::string_view name)
{
    // The comparison is case-sensitive: "openfire" gives nothing, while "None" gives the member
    // None, which differs from an empty result.
    return MemberOfName<GunInteraction>(kMembers, name);
}

}  // namespace game
