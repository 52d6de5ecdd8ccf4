#pragma once
// The player's animator (animators/Player.json). Stance values are those of Stance: Crouch 1,
// Stand 2, Prone 3.
#include <string_view>

namespace game::PlayerAnimator {

inline constexpr std::string_view Controller = "animators/Player.json";

// Parameters.
inline constexpr std::string_view Stance = "Stance";              // float, the blindage stance
inline constexpr std::string_view MoveStance = "MoveStance";      // float, the pass stance
inline constexpr std::string_view StanceChange = "StanceChange";  // bool
inline constexpr std::string_view Moving = "Moving";              // bool
inline constexpr std::string_view NextStance = "NextStance";      // float, set at arrival
inline constexpr std::string_view Aiming = "Aiming";              // bool

// States.
inline constexpr std::string_view IdleState = "Idle";
inline constexpr std::string_view StanceChangeState = "StanceChange";
inline constexpr std::string_view MoveState = "Move";
inline constexpr std::string_view AimState = "Aim";
inline constexpr std::string_view VaultState = "Vault";

// Events of the vault clip.
inline constexpr std::string_view StartVault = "StartVault";
inline constexpr std::string_view StopVault = "StopVault";

}  // namespace game::PlayerAnimator
