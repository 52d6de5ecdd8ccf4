#pragma once
// The cars' animator: the wheels turn while the car drives.
#include <string_view>

namespace game::CarAnimator {

inline constexpr std::string_view Controller = "animators/Car.json";

inline constexpr std::string_view Drive = "Drive";  // bool

inline constexpr std::string_view IdleState = "Idle";
inline constexpr std::string_view DriveState = "Drive";

}  // namespace game::CarAnimator
