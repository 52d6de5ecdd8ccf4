/*
 * Answers each switch by reading a text and parsing it strictly, with the caller's default text as
 * the fallback. GetText picks the source: the injected lookup if one is set, then the data server,
 * then the default itself. The level checks compare the stored current level with fixed or
 * configured thresholds.
 */
#include "game/services/RemoteSwitches.h"

#include <charconv>
#include <cmath>
#include <string>

#include "game/data/progress/DataManagers.h"
#include "game/services/DataServer.h"

namespace game {

namespace {

// Accepts a text only if the number fills it completely and fits the type. As an int, 12 passes,
// while 12a, an empty text, a leading space or plus sign, and 99999999999 all fail.
template <class T>
bool ParseWhole(std::string_view text, T& value)
{
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc{} && result.ptr == end && !text.empty();
}

}  // namespace

std::string RemoteSwitches::GetText(std::string_view key, std::string_view defaultValue) const
{
    if (m_Lookup) return m_Lookup(key, defaultValue);
    // Looked up at every read: each run has a configuration of its own.
    if (DataServer* server = GetDataManager<DataServer>()) return server->GetServerConfig(key, defaultValue);
    return std::string(defaultValue);
}

// The default is parsed by the same rules, so a default that is no integer would answer 0. With
// the default 2, a configured true answers 2.
int RemoteSwitches::GetInt(std::string_view key, std::string_view defaultValue) const
{
    int fallback = 0;
    ParseWhole(defaultValue, fallback);
    int value = 0;
    return ParseWhole(GetText(key, defaultValue), value) ? value : fallback;
}

float RemoteSwitches::GetFloat(std::string_view key, std::string_view defaultValue) const
{
    float fallback = 0.0f;
    ParseWhole(defaultValue, fallback);
    float value = 0.0f;
    // from_chars also reads inf and nan as floats, so the finite check sends those to the
    // fallback.
    return ParseWhole(GetText(key, defaultValue), value) && std::isfinite(value) ? value : fallback;
}

// The level chooses only the default: level 4 still gets 5:1 and level 5 gets 3:1. A configured
// text replaces both.
std::string RemoteSwitches::GetInterstitialLevelList() const
{
    return GetText(INTERSTITIAL_LEVEL_LIST_KEY, CurrentLevel() > INTERSTITIAL_LATE_LEVEL
                                                    ? INTERSTITIAL_LEVEL_LIST_LATE
                                                    : INTERSTITIAL_LEVEL_LIST_EARLY);
}

int RemoteSwitches::CurrentLevel() { return GetStoredCurLevel(); }

bool RemoteSwitches::IsTaskLevelReached() const { return CurrentLevel() >= TASK_LEVEL; }

bool RemoteSwitches::IsAirdropLevelReached() const { return CurrentLevel() >= AIRDROP_LEVEL; }

bool RemoteSwitches::IsOnlineBoxLevelReached() const { return CurrentLevel() >= ONLINE_BOX_LEVEL; }

// Matches exact levels, not thresholds: the default 6 gives levels 6, 16 and 36, and level 7
// answers false.
bool RemoteSwitches::IsRatingPopLevel() const
{
    const int n = GetRatingPopLevel();
    const int level = CurrentLevel();
    return level == n || level == n + 10 || level == n + 30;
}

bool RemoteSwitches::IsGunShowLevelReached() const
{
    return CurrentLevel() >= GetInt(GUN_SHOW_LEVEL_KEY, GUN_SHOW_LEVEL_DEFAULT);
}

bool RemoteSwitches::IsTryGunLevelReached() const
{
    return CurrentLevel() >= GetInt(TRY_GUN_LEVEL_KEY, TRY_GUN_LEVEL_DEFAULT);
}

// Only the value 1 turns the shop on; a configured 2 leaves it off.
bool RemoteSwitches::IsPurchaseShopOn() const { return GetInt(PURCHASE_SHOP_KEY, PURCHASE_SHOP_DEFAULT) == 1; }

}  // namespace game
