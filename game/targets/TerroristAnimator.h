#pragma once
// The armed men's animator (animators/Terrorist.json): the names its parameters, states and
// events have in the file. Posture: Stand 1, Crouch 2, Prone 3.
#include <string_view>

namespace game::TerroristAnimator {

inline constexpr std::string_view Controller = "animators/Terrorist.json";

// Parameters.
inline constexpr std::string_view Posture = "Posture";      // float
inline constexpr std::string_view Pose = "Pose";            // trigger
inline constexpr std::string_view AimPitch = "AimPitch";    // float, degrees, up positive
inline constexpr std::string_view AimYaw = "AimYaw";        // float, degrees, right positive
inline constexpr std::string_view Firing = "Firing";        // bool
inline constexpr std::string_view RunTrigger = "Run";       // trigger
inline constexpr std::string_view Look = "Look";            // trigger
inline constexpr std::string_view WalkTrigger = "Walk";     // trigger
inline constexpr std::string_view WalkEnded = "WalkEnded";  // bool

// States, for playing one directly.
inline constexpr std::string_view PoseState = "Pose";
inline constexpr std::string_view FireState = "Fire";
inline constexpr std::string_view RunState = "Run";
inline constexpr std::string_view LookState = "LookAround";
inline constexpr std::string_view WalkState = "Walk";
inline constexpr std::string_view HitState = "Hit";
inline constexpr std::string_view DieFrontState = "DieFront";
inline constexpr std::string_view DieBackState = "DieBack";
inline constexpr std::string_view GetUpFrontState = "GetUpFront";
inline constexpr std::string_view GetUpBackState = "GetUpBack";
inline constexpr std::string_view VaultState = "Vault";
inline constexpr std::string_view CoverState = "Cover";

// Events.
inline constexpr std::string_view GetUpEnd = "OnGetUpAnimationEnd";
inline constexpr std::string_view StartVault = "StartVault";
inline constexpr std::string_view StopVault = "StopVault";

}  // namespace game::TerroristAnimator
