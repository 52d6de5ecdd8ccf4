#pragma once
#include <nlohmann/json_fwd.hpp>

#include "game/targets/TargetStateMachine.h"
#include "game/targets/VehicleTargetEntity.h"

namespace game {

// A drone: with a path it flies legs between the path's ends once the scope opens, hovering a
// patrol time between them and staying level; without one it hovers and, after its patrol time,
// bobs. Shot down, its intact model gives way to the broken one and its blast runs as a chain.
class DroneTarget : public VehicleTargetEntity {
public:
    static constexpr const char* TypeName = "DroneTarget";
    static constexpr float BREAK_FORCE = 150.0f, BREAK_RADIUS = 5.0f, BREAK_UPWARD = 0.5f;
    static constexpr eng::Vec3 BREAK_TORQUE{100.0f, 0.0f, 100.0f};

    explicit DroneTarget(eng::GameObject& owner);
    // The vehicle fields and "m_OriginObject", "m_BrokenObject".
    DroneTarget(eng::GameObject& owner, const nlohmann::json& fields, const eng::SceneBuildContext& context);
    ~DroneTarget() override;

    void BuildStates();
    void CreateStateMachine();
    void StartStateMachine();
    void DestroyStateMachine();
    fw::Fsm<DroneTarget>* GetFsm() const { return m_Machine.Fsm(); }

    void RecordParts() override;
    void RestoreParts() override;
    void BreakApart() override;
    // The blast runs from target to target on the chain's real-time steps.
    void ApplyBlast(float range, float damage) override;

    eng::WeakRef<eng::GameObject> m_OriginObject;
    eng::WeakRef<eng::GameObject> m_BrokenObject;

protected:
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    void ShowModels(bool intact);

    TargetStateMachine<DroneTarget> m_Machine;
};

}  // namespace game
