#pragma once
#include <nlohmann/json_fwd.hpp>

#include "game/targets/TargetStateMachine.h"
#include "game/targets/VehicleTargetEntity.h"

namespace game {

// An enemy helicopter (each of the three helicopter kinds, by its asset): it flies its patrol path
// once the scope opens in its area, turning only its yaw, and carries men on its seats. Without a
// path it goes straight to its end state. A part hit that does not kill it loses its hit tip at once.
class HelicopterTarget : public VehicleTargetEntity {
public:
    static constexpr const char* TypeName = "HelicopterTarget";
    static constexpr float BREAK_FORCE = 250.0f, BREAK_RADIUS = 20.0f, BREAK_UPWARD = 0.5f;
    static constexpr eng::Vec3 BREAK_TORQUE{100.0f, 0.0f, 100.0f};
    static constexpr bool kMovesOnlyInNormal = false;
    static constexpr bool kRestsWithoutPath = true;

    explicit HelicopterTarget(eng::GameObject& owner);
    // The vehicle fields and "m_ColliderObj".
    HelicopterTarget(eng::GameObject& owner, const nlohmann::json& fields, const eng::SceneBuildContext& context);
    ~HelicopterTarget() override;

    void BuildStates();
    void CreateStateMachine();
    void StartStateMachine();
    void DestroyStateMachine();
    fw::Fsm<HelicopterTarget>* GetFsm() const { return m_Machine.Fsm(); }

    void ShowHitPartEffect(TargetHitPart& part) override;
    void RestoreParts() override;
    void BreakApart() override;

    void BeginTravel() {}
    void EndTravel() {}
    void TurnAlongPath(const rig::SmoothPath& path, float pathUnits, float frameSeconds);

    eng::WeakRef<eng::GameObject> m_ColliderObj;

protected:
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    TargetStateMachine<HelicopterTarget> m_Machine;
};

}  // namespace game
