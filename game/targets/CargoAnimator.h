#pragma once
// The cargo rig's animator: the hook opens and lets the load go.
#include <string_view>

namespace game::CargoAnimator {

inline constexpr std::string_view Controller = "animators/Cargo.json";

inline constexpr std::string_view Release = "Release";  // trigger

inline constexpr std::string_view HoldState = "Hold";
inline constexpr std::string_view ReleaseState = "Release";

}  // namespace game::CargoAnimator
