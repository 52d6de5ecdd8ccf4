#pragma once
// The ad scenes: which offer asks for an ad, passed with every ad request and reported to
// analytics unchanged.
#include <string_view>

namespace game::AdSceneNames {

inline constexpr std::string_view AirdropScene = "airdrop";
inline constexpr std::string_view CoinScene = "coin";
inline constexpr std::string_view TryGunScene = "try_gun";
inline constexpr std::string_view TaskScene = "task";
inline constexpr std::string_view SignInScene = "sign_in";
inline constexpr std::string_view OnlineBoxScene = "online_box";
inline constexpr std::string_view DoubleRewardScene = "double_reward";
inline constexpr std::string_view HeroScene = "hero";
inline constexpr std::string_view GunScene = "gun";
inline constexpr std::string_view GunButtonScene = "gun_button";
inline constexpr std::string_view ReviveScene = "revive";
inline constexpr std::string_view InterstitialScene = "interstitial";

}  // namespace game::AdSceneNames
