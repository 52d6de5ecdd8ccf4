#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "game/core/GameSingleton.h"

namespace game {

// The switches the remote configuration steers. Every read asks the configuration (DataServer) at
// the time of the call, so a configuration that arrives later changes later answers; until one
// arrives every switch answers its built-in default. A configured value that does not read as the
// switch's type (a word for a number, a number out of range, true for an integer) answers the
// default too.
class RemoteSwitches : public GameSingleton<RemoteSwitches> {
public:
    // (key, default text) -> the configured text, or the default when there is none.
    using ConfigLookup = std::function<std::string(std::string_view key, std::string_view defaultValue)>;

    // Every key and its default. Flags read "1" on and "0" off, as analytics writes them.
    static constexpr std::string_view MENU_SWITCH_KEY = "menu_switch";
    static constexpr std::string_view MENU_SWITCH_DEFAULT = "0";
    static constexpr std::string_view POP_VIEW_SWITCH_KEY = "review_switch";
    static constexpr std::string_view POP_VIEW_SWITCH_DEFAULT = "0";
    static constexpr std::string_view SOUND_SWITCH_KEY = "sound_switch";
    static constexpr std::string_view SOUND_SWITCH_DEFAULT = "1";
    static constexpr std::string_view TERRORIST_SWITCH_KEY = "terrorist_switch";
    static constexpr std::string_view TERRORIST_SWITCH_DEFAULT = "1";
    static constexpr std::string_view LEVEL_CONFIG_KEY = "level_config";
    static constexpr std::string_view LEVEL_CONFIG_DEFAULT = "1";
    static constexpr std::string_view BANNER_CONFIG_KEY = "banner_level";
    static constexpr std::string_view BANNER_CONFIG_DEFAULT = "1";
    static constexpr std::string_view INTERSTITIAL_START_LEVEL_KEY = "interstitial_start_level";
    static constexpr std::string_view INTERSTITIAL_START_LEVEL_DEFAULT = "2";
    static constexpr std::string_view INTERSTITIAL_INTERVAL_KEY = "interstitial_interval";
    static constexpr std::string_view INTERSTITIAL_INTERVAL_DEFAULT = "60";
    // The number text shared by the cap and the two pushed floats.
    static constexpr std::string_view NUMBER_DEFAULT = "10";
    static constexpr std::string_view INTERSTITIAL_CHANCE_KEY = "interstitial_chance";
    static constexpr std::string_view INTERSTITIAL_LEVEL_LIST_KEY = "interstitial_cycle";
    static constexpr std::string_view INTERSTITIAL_LEVEL_LIST_LATE = "3:1";  // above level 4
    static constexpr std::string_view INTERSTITIAL_LEVEL_LIST_EARLY = "5:1";
    static constexpr int INTERSTITIAL_LATE_LEVEL = 4;
    static constexpr std::string_view RV_MIN_INTERVAL_KEY = "rewarded_video_min_interval";
    static constexpr std::string_view RV_MIN_INTERVAL_DEFAULT = "30";
    static constexpr std::string_view PUSHED_FLOAT_A_KEY = "pushed_float_a";
    static constexpr std::string_view PUSHED_FLOAT_B_KEY = "pushed_float_b";
    static constexpr std::string_view PUSHED_FLAG_KEY = "pushed_flag";
    static constexpr std::string_view PUSHED_FLAG_DEFAULT = "0";
    static constexpr std::string_view RATING_LEVEL_KEY = "rating_level";
    static constexpr std::string_view RATING_LEVEL_DEFAULT = "6";
    // Ours beside them.
    static constexpr std::string_view TRY_GUN_LEVEL_KEY = "try_gun_level";
    static constexpr std::string_view TRY_GUN_LEVEL_DEFAULT = "2";
    static constexpr std::string_view GUN_SHOW_LEVEL_KEY = "gun_show_level";
    static constexpr std::string_view GUN_SHOW_LEVEL_DEFAULT = "2";
    static constexpr std::string_view PURCHASE_SHOP_KEY = "purchase_shop";
    static constexpr std::string_view PURCHASE_SHOP_DEFAULT = "0";

    // Levels from which features appear, fixed in the program.
    static constexpr int TASK_LEVEL = 4;
    static constexpr int AIRDROP_LEVEL = 5;
    static constexpr int ONLINE_BOX_LEVEL = 5;

    // 1: no battle can be started from the menus.
    bool IsMenuSwitchOn() const { return GetInt(MENU_SWITCH_KEY, MENU_SWITCH_DEFAULT) == 1; }
    // 1: the store's own review dialog is asked for instead of the game's rating form.
    bool IsPopViewSwitchOn() const { return GetInt(POP_VIEW_SWITCH_KEY, POP_VIEW_SWITCH_DEFAULT) == 1; }
    // True when the configured value is 1: the real-money shops are offered. Off unless configured,
    // so the game ships without them.
    bool IsPurchaseShopOn() const;
    // 0: in-level sounds stay silent.
    bool IsSoundSwitchOff() const { return GetInt(SOUND_SWITCH_KEY, SOUND_SWITCH_DEFAULT) == 0; }
    // 0: the armed men's hits show no blood.
    bool IsTerroristSwitchOff() const { return GetInt(TERRORIST_SWITCH_KEY, TERRORIST_SWITCH_DEFAULT) == 0; }
    // 1 turns the interstitial check after a level on.
    int GetLevelConfigValue() const { return GetInt(LEVEL_CONFIG_KEY, LEVEL_CONFIG_DEFAULT); }
    // The level from which banners show.
    float GetBannerConfigValue() const { return GetFloat(BANNER_CONFIG_KEY, BANNER_CONFIG_DEFAULT); }
    // No interstitial while the current level is below this one.
    int GetInterstitialStartLevel() const
    {
        return GetInt(INTERSTITIAL_START_LEVEL_KEY, INTERSTITIAL_START_LEVEL_DEFAULT);
    }
    // Seconds between two interstitials.
    int GetInterstitialInterval() const { return GetInt(INTERSTITIAL_INTERVAL_KEY, INTERSTITIAL_INTERVAL_DEFAULT); }
    // The most interstitials a run shows.
    int GetInterstitialChance() const { return GetInt(INTERSTITIAL_CHANCE_KEY, NUMBER_DEFAULT); }
    // "cycle:quota": battles per cycle and interstitials allowed in it.
    std::string GetInterstitialLevelList() const;
    // A finished rewarded video is too soon when at most this many seconds passed since the last.
    int GetRewardedVideoMinInterval() const { return GetInt(RV_MIN_INTERVAL_KEY, RV_MIN_INTERVAL_DEFAULT); }
    // The three values pushed to the Android side.
    float GetPushedFloatA() const { return GetFloat(PUSHED_FLOAT_A_KEY, NUMBER_DEFAULT); }
    float GetPushedFloatB() const { return GetFloat(PUSHED_FLOAT_B_KEY, NUMBER_DEFAULT); }
    bool IsPushedFlagOn() const { return GetInt(PUSHED_FLAG_KEY, PUSHED_FLAG_DEFAULT) == 1; }
    int GetRatingPopLevel() const { return GetInt(RATING_LEVEL_KEY, RATING_LEVEL_DEFAULT); }

    // The player's stored current level against the thresholds.
    bool IsGunShowLevelReached() const;
    bool IsTryGunLevelReached() const;
    bool IsTaskLevelReached() const;
    bool IsAirdropLevelReached() const;
    bool IsOnlineBoxLevelReached() const;
    // The rating prompt is due at levels N, N + 10 and N + 30 for the configured N.
    bool IsRatingPopLevel() const;

    // Reads through the lookup instead of the configuration (tests); an empty one goes back.
    void SetConfigLookup(ConfigLookup lookup) { m_Lookup = std::move(lookup); }

    // The configured text, or the default.
    std::string GetText(std::string_view key, std::string_view defaultValue) const;
    // A configured text that is not a whole integer (or a finite float) answers the default's value.
    int GetInt(std::string_view key, std::string_view defaultValue) const;
    float GetFloat(std::string_view key, std::string_view defaultValue) const;

private:
    friend class GameSingleton<RemoteSwitches>;
    RemoteSwitches() = default;

    // The stored current level; 1 before the progress has loaded.
    static int CurrentLevel();

    ConfigLookup m_Lookup;
};

}  // namespace game
