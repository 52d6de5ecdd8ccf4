#pragma once
// The helicopters' and the drone's animator: the rotors spin while it flies.
#include <string_view>

namespace game::HelicopterAnimator {

inline constexpr std::string_view Controller = "animators/Helicopter.json";

inline constexpr std::string_view Fly = "Fly";  // bool

inline constexpr std::string_view IdleState = "Idle";
inline constexpr std::string_view FlyState = "Fly";

}  // namespace game::HelicopterAnimator
