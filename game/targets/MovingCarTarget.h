#pragma once
#include <nlohmann/json_fwd.hpp>

#include "game/targets/TargetStateMachine.h"
#include "game/targets/VehicleTargetEntity.h"

namespace game {

// A car that drives its patrol path once the scope opens in its area, carrying men on its seats.
// Whatever its asset says, its first registered part is the killing one. It blows up and breaks into
// its loose parts; its hide brings it back intact.
class MovingCarTarget : public VehicleTargetEntity {
public:
    static constexpr const char* TypeName = "MovingCarTarget";
    static constexpr float BREAK_FORCE = 225.0f, BREAK_RADIUS = 20.0f, BREAK_UPWARD = 1.0f;
    static constexpr eng::Vec3 BREAK_TORQUE{-50.0f, 10.0f, -50.0f};
    static constexpr bool kMovesOnlyInNormal = false;
    static constexpr bool kRestsWithoutPath = false;

    explicit MovingCarTarget(eng::GameObject& owner);
    // The vehicle fields and "m_ColliderObj" (the object of the intact car's collider).
    MovingCarTarget(eng::GameObject& owner, const nlohmann::json& fields, const eng::SceneBuildContext& context);
    ~MovingCarTarget() override;

    void BuildStates();
    void CreateStateMachine();
    void StartStateMachine();
    void DestroyStateMachine();
    fw::Fsm<MovingCarTarget>* GetFsm() const { return m_Machine.Fsm(); }

    void RecordParts() override;
    void RestoreParts() override;
    void BreakApart() override;

    void BeginTravel();
    void EndTravel();
    void TurnAlongPath(const rig::SmoothPath& path, float pathUnits, float frameSeconds);

    eng::WeakRef<eng::GameObject> m_ColliderObj;

protected:
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    TargetStateMachine<MovingCarTarget> m_Machine;
};

}  // namespace game
