#include "game/services/RemoteSwitches.h"

#include <charconv>
#include <string>

#include "game/data/progress/DataManagers.h"

namespace game {

namespace {

bool ParseInt(std::string_view text, int& value)
{
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc{} && result.ptr == end;
}

}  // namespace

int RemoteSwitches::GetInt(std::string_view key, std::string_view defaultValue) const
{
    int fallback = 0;
    ParseInt(defaultValue, fallback);
    if (!m_Lookup) return fallback;
    int value = 0;
    return ParseInt(m_Lookup(key, defaultValue), value) ? value : fallback;
}

float RemoteSwitches::GetBannerConfigValue() const
{
    const auto parse = [](std::string_view text, float& value) {
        const char* end = text.data() + text.size();
        const auto result = std::from_chars(text.data(), end, value);
        return result.ec == std::errc{} && result.ptr == end;
    };
    float fallback = 0.0f;
    parse(BANNER_CONFIG_DEFAULT, fallback);
    if (!m_Lookup) return fallback;
    float value = 0.0f;
    return parse(m_Lookup(BANNER_CONFIG_KEY, BANNER_CONFIG_DEFAULT), value) ? value : fallback;
}

bool RemoteSwitches::IsSoundSwitchOff() const { return GetInt(SOUND_SWITCH_KEY, SOUND_SWITCH_DEFAULT) == 0; }

bool RemoteSwitches::IsTerroristSwitchOff() const
{
    return GetInt(TERRORIST_SWITCH_KEY, TERRORIST_SWITCH_DEFAULT) == 0;
}

bool RemoteSwitches::IsMenuSwitchOn() const { return GetInt(MENU_SWITCH_KEY, MENU_SWITCH_DEFAULT) == 1; }

int RemoteSwitches::CurrentLevel() { return GetStoredCurLevel(); }

bool RemoteSwitches::IsTaskLevelReached() const { return CurrentLevel() >= TASK_LEVEL; }

bool RemoteSwitches::IsAirdropLevelReached() const { return CurrentLevel() >= AIRDROP_LEVEL; }

bool RemoteSwitches::IsOnlineBoxLevelReached() const { return CurrentLevel() >= ONLINE_BOX_LEVEL; }

bool RemoteSwitches::IsRatingPopLevel() const
{
    const int n = GetInt(RATING_LEVEL_KEY, RATING_LEVEL_DEFAULT);
    const int level = CurrentLevel();
    return level == n || level == n + 10 || level == n + 30;
}

bool RemoteSwitches::IsPopViewSwitchOn() const { return GetInt(POP_VIEW_SWITCH_KEY, POP_VIEW_SWITCH_DEFAULT) == 1; }

bool RemoteSwitches::IsGunShowLevelReached() const
{
    return CurrentLevel() >= GetInt(GUN_SHOW_LEVEL_KEY, GUN_SHOW_LEVEL_DEFAULT);
}

bool RemoteSwitches::IsTryGunLevelReached() const
{
    return CurrentLevel() >= GetInt(TRY_GUN_LEVEL_KEY, TRY_GUN_LEVEL_DEFAULT);
}

bool RemoteSwitches::IsPurchaseShopOn() const { return GetInt(PURCHASE_SHOP_KEY, PURCHASE_SHOP_DEFAULT) == 1; }

}  // namespace game
