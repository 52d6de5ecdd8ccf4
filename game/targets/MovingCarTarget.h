#pragma once
#include "game/targets/PathVehicleTarget.h"

namespace game {

// A car that drives its patrol path once the scope opens in its area, carrying men on its seats.
// Whatever its asset says, its first registered part is the killing one. It blows up and breaks into
// its loose parts; its hide brings it back intact.
class MovingCarTarget : public PathVehicleTarget<MovingCarTarget> {
public:
    static constexpr const char* TypeName = "MovingCarTarget";
    static constexpr float BREAK_FORCE = 225.0f, BREAK_RADIUS = 20.0f, BREAK_UPWARD = 1.0f;
    static constexpr eng::Vec3 BREAK_TORQUE{-50.0f, 10.0f, -50.0f};
    static constexpr bool kMovesOnlyInNormal = false;
    static constexpr bool kRestsWithoutPath = false;
    static constexpr bool kOneKillingPart = true;
    static constexpr bool kAnimatorOffFirst = true;

    using PathVehicleTarget::PathVehicleTarget;
    ~MovingCarTarget() override;

    void BuildStates();
    void StartStateMachine();

    void RecordParts() override;

    void BeginTravel();
    void EndTravel();
    void TurnAlongPath(const rig::SmoothPath& path, float pathUnits, float frameSeconds);
};

}  // namespace game
