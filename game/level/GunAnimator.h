#pragma once
// The guns' animator (animators/Gun.json): the shot's kick, the bolt pull of each PullBoltType
// (1 to 3) and the reload of each RemagazineType (1 and 2).
#include <array>
#include <string_view>

namespace game::GunAnimator {

inline constexpr std::string_view Controller = "animators/Gun.json";

inline constexpr std::string_view Fire = "Fire";                      // trigger
inline constexpr std::string_view PullBolt = "PullBolt";              // trigger
inline constexpr std::string_view PullBoltType = "PullBoltType";      // int, 1 to 3
inline constexpr std::string_view Reload = "Reload";                  // trigger
inline constexpr std::string_view RemagazineType = "RemagazineType";  // int, 1 or 2

inline constexpr std::string_view IdleState = "Idle";
inline constexpr std::string_view FireState = "Fire";
// By PullBoltType and RemagazineType; index 0 is unused.
inline constexpr std::array<std::string_view, 4> PullBoltStates{"", "PullBolt1", "PullBolt2", "PullBolt3"};
inline constexpr std::array<std::string_view, 3> ReloadStates{"", "Reload1", "Reload2"};

}  // namespace game::GunAnimator
