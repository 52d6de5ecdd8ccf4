#pragma once
// The kill-cam's animator (animators/KillCam.json): the camera's path round the bullet and the
// bullet's spin, at a speed the kill-cam sets.
#include <string_view>

namespace game::KillCamAnimator {

inline constexpr std::string_view Controller = "animators/KillCam.json";

inline constexpr std::string_view Speed = "CameraSpeed";  // float, multiplies the clips' speed
inline constexpr std::string_view Kill = "Kill";          // trigger

inline constexpr std::string_view IdleState = "Idle";
inline constexpr std::string_view KillState = "Kill";

}  // namespace game::KillCamAnimator
