#pragma once
// The hostage's animator (animators/Hostage.json): it kneels with raised hands, waves for help
// and dies.
#include <string_view>

namespace game::HostageAnimator {

inline constexpr std::string_view Controller = "animators/Hostage.json";

inline constexpr std::string_view Help = "Help";  // trigger
inline constexpr std::string_view Die = "Die";    // trigger

inline constexpr std::string_view SurrenderState = "Surrender";
inline constexpr std::string_view HelpState = "Help";
inline constexpr std::string_view DieState = "Die";

}  // namespace game::HostageAnimator
