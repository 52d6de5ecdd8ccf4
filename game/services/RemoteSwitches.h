#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "game/core/GameSingleton.h"

namespace game {

// The switches the remote configuration steers. Every read asks the configuration at the time of
// the call, so a configuration that arrives later changes later answers. Until one is connected
// every switch answers its built-in default.
class RemoteSwitches : public GameSingleton<RemoteSwitches> {
public:
    // (key, default text) -> the configured text, or the default when there is none.
    using ConfigLookup = std::function<std::string(std::string_view key, std::string_view defaultValue)>;

    static constexpr std::string_view SOUND_SWITCH_KEY = "sound_switch";
    // Sound on until the configuration says otherwise.
    static constexpr std::string_view SOUND_SWITCH_DEFAULT = "1";

    // True when the configured sound value is 0: in-level sounds stay silent. Interface sounds and
    // music do not ask. A value that is not an integer counts as the default.
    bool IsSoundSwitchOff() const;

    static constexpr std::string_view TERRORIST_SWITCH_KEY = "terrorist_switch";
    static constexpr std::string_view TERRORIST_SWITCH_DEFAULT = "1";
    // True when the configured value is 0: the armed men's hits show no blood.
    bool IsTerroristSwitchOff() const;

    static constexpr std::string_view MENU_SWITCH_KEY = "menu_switch";
    static constexpr std::string_view MENU_SWITCH_DEFAULT = "0";
    // True when the configured menu value is 1: no battle can be started from the menus.
    bool IsMenuSwitchOn() const;

    // Daily tasks count from this level on (fixed in the program).
    static constexpr int TASK_LEVEL = 4;
    // The stored current level has reached the task level.
    bool IsTaskLevelReached() const;

    static constexpr std::string_view TRY_GUN_LEVEL_KEY = "try_gun_level";
    static constexpr std::string_view TRY_GUN_LEVEL_DEFAULT = "3";
    // The stored current level has reached the configured try-gun level.
    bool IsTryGunLevelReached() const;

    static constexpr std::string_view PURCHASE_SHOP_KEY = "purchase_shop";
    static constexpr std::string_view PURCHASE_SHOP_DEFAULT = "0";
    // True when the configured value is 1: the real-money shops are offered. Off unless configured,
    // so the game ships without them.
    bool IsPurchaseShopOn() const;

    static constexpr std::string_view LEVEL_CONFIG_KEY = "level_config";
    static constexpr std::string_view LEVEL_CONFIG_DEFAULT = "1";
    // 1 turns the interstitial check after a level on.
    int GetLevelConfigValue() const { return GetInt(LEVEL_CONFIG_KEY, LEVEL_CONFIG_DEFAULT); }

    static constexpr std::string_view INTERSTITIAL_START_LEVEL_KEY = "interstitial_start_level";
    static constexpr std::string_view INTERSTITIAL_START_LEVEL_DEFAULT = "2";
    // No interstitial while the current level is below this one.
    int GetInterstitialStartLevel() const
    {
        return GetInt(INTERSTITIAL_START_LEVEL_KEY, INTERSTITIAL_START_LEVEL_DEFAULT);
    }

    static constexpr std::string_view BANNER_CONFIG_KEY = "banner_level";
    static constexpr std::string_view BANNER_CONFIG_DEFAULT = "5";
    // The level from which banners show. A value that is not a number counts as the default.
    float GetBannerConfigValue() const;
    // Airdrops and online boxes come from this level on (fixed in the program).
    static constexpr int AIRDROP_LEVEL = 5;
    static constexpr int ONLINE_BOX_LEVEL = 5;
    bool IsAirdropLevelReached() const;
    bool IsOnlineBoxLevelReached() const;

    // The rating prompt is due at levels N, N + 10 and N + 30 for the configured N.
    static constexpr std::string_view RATING_LEVEL_KEY = "rating_level";
    static constexpr std::string_view RATING_LEVEL_DEFAULT = "6";
    bool IsRatingPopLevel() const;

    // 1: the store's own review dialog is asked for instead of the game's rating form.
    static constexpr std::string_view POP_VIEW_SWITCH_KEY = "review_switch";
    static constexpr std::string_view POP_VIEW_SWITCH_DEFAULT = "0";
    bool IsPopViewSwitchOn() const;

    // Guns are shown as activatable from the configured level on.
    static constexpr std::string_view GUN_SHOW_LEVEL_KEY = "gun_show_level";
    static constexpr std::string_view GUN_SHOW_LEVEL_DEFAULT = "2";
    bool IsGunShowLevelReached() const;

    // Connects the remote configuration; an empty lookup goes back to the defaults.
    void SetConfigLookup(ConfigLookup lookup) { m_Lookup = std::move(lookup); }

private:
    friend class GameSingleton<RemoteSwitches>;
    RemoteSwitches() = default;

    int GetInt(std::string_view key, std::string_view defaultValue) const;
    // The stored current level; 1 before the progress has loaded.
    static int CurrentLevel();

    ConfigLookup m_Lookup;
};

}  // namespace game
