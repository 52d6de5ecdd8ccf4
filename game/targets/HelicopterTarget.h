#pragma once
#include "game/targets/PathVehicleTarget.h"

namespace game {

// An enemy helicopter (each of the three helicopter kinds, by its asset): it flies its patrol path
// once the scope opens in its area, turning only its yaw, and carries men on its seats. Without a
// path it goes straight to its end state. A part hit that does not kill it loses its hit tip at once.
class HelicopterTarget : public PathVehicleTarget<HelicopterTarget> {
public:
    static constexpr const char* TypeName = "HelicopterTarget";
    static constexpr float BREAK_FORCE = 250.0f, BREAK_RADIUS = 20.0f, BREAK_UPWARD = 0.5f;
    static constexpr eng::Vec3 BREAK_TORQUE{100.0f, 0.0f, 100.0f};
    static constexpr bool kMovesOnlyInNormal = false;
    static constexpr bool kRestsWithoutPath = true;
    static constexpr bool kOneKillingPart = false;
    static constexpr bool kAnimatorOffFirst = false;

    using PathVehicleTarget::PathVehicleTarget;
    ~HelicopterTarget() override;

    void BuildStates();
    void StartStateMachine();

    void ShowHitPartEffect(TargetHitPart& part) override;

    void BeginTravel() {}
    void EndTravel() {}
    void TurnAlongPath(const rig::SmoothPath& path, float pathUnits, float frameSeconds);
};

}  // namespace game
