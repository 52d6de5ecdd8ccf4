#pragma once
// The helicopter that carries the player to areas whose player point says so. The player entity
// shows it as its child with the area's vehicle path; it flies the path by the path's ease over its
// travel time and, at the end, announces that the player has arrived in the new area. When a later
// area starts it is sent on again; having kept its flight time, it arrives again at once.
#include <nlohmann/json_fwd.hpp>

#include "game/targets/ExtendedEntityLogic.h"
#include "game/targets/IPausable.h"
#include "game/targets/TargetStateMachine.h"
#include "game/targets/VehicleMoveState.h"

namespace eng {
class Animator;
class SceneBuildContext;
}  // namespace eng

namespace rig {
class SmoothPath;
}

namespace game {

class DataLevel;
class PathEntityData;

class CarrierHelicopter : public ExtendedEntityLogic, public IPausable {
public:
    static constexpr const char* TypeName = "CarrierHelicopter";

    explicit CarrierHelicopter(eng::GameObject& owner);
    // "shadowObject": the object of the helicopter's shadow.
    CarrierHelicopter(eng::GameObject& owner, const nlohmann::json& fields, const eng::SceneBuildContext& context);
    ~CarrierHelicopter() override;

    void Pause() override;
    void Resume() override;
    virtual void StartFsm();
    virtual void CreateStates();

    void SetMoveState(VehicleMoveState state);
    VehicleMoveState CurrentMoveState() const { return currentMoveState; }
    VehicleMoveState PreviousMoveState() const { return previousMoveState; }
    bool IsPaused() const { return isPaused; }
    rig::SmoothPath* CarrierPath() const { return m_CarrierPath.Get(); }
    eng::Animator* GetAnimator() const { return m_Animator.Get(); }
    fw::Fsm<CarrierHelicopter>* GetFsm() const { return m_Machine.Fsm(); }

    eng::WeakRef<eng::GameObject> shadowObject;

    // A show outside the entity component, for checks: the show's steps with this show data.
    void ShowWith(std::shared_ptr<PathEntityData> data);
    void HideNow();
    void OnAreaStart();

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    void BuildFsm();

    eng::WeakRef<rig::SmoothPath> m_CarrierPath;
    eng::WeakRef<eng::Animator> m_Animator;
    DataLevel* m_Level = nullptr;
    bool isPaused = false;
    VehicleMoveState previousMoveState = VehicleMoveState::None;
    VehicleMoveState currentMoveState = VehicleMoveState::None;
    TargetStateMachine<CarrierHelicopter> m_Machine;
};

}  // namespace game
