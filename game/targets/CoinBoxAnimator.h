#pragma once
// The coin box's animator: the lid opens when the box is shot.
#include <string_view>

namespace game::CoinBoxAnimator {

inline constexpr std::string_view Controller = "animators/CoinBox.json";

inline constexpr std::string_view Open = "Open";  // bool

inline constexpr std::string_view ClosedState = "Closed";
inline constexpr std::string_view OpenState = "Open";

}  // namespace game::CoinBoxAnimator
