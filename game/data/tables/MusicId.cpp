/*
 * Maps MusicId values to names and back through one constant table, which is also handed out whole
 * as a span.
 */
#include "game/data/tables/MusicId.h"

#include <array>

namespace game {

namespace {

constexpr std::array<EnumName<MusicId>, 6> kMembers{{
    {MusicId::None, "None"},
    {MusicId::bgm_main, "bgm_main"},
    {MusicId::bgm_shop, "bgm_shop"},
    {MusicId::bgm_sniper_low, "bgm_sniper_low"},
    {MusicId::bgm_sniper_med, "bgm_sniper_med"},
    {MusicId::bgm_sniper_high, "bgm_sniper_high"},
}};

}  // namespace

// The table has static storage, so the span and the names in it stay valid for the whole run.
std::span<const EnumName<MusicId>> MusicIdMembers() { return kMembers; }

std::string_view ToString(MusicId value) { return NameOfMember<MusicId>(kMembers, value); }

std::optional<MusicId> MusicIdFromName(std::string_view name) { return MemberOfName<MusicId>(kMembers, name); }

}  // namespace game
