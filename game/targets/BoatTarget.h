#pragma once
#include <nlohmann/json_fwd.hpp>

#include "game/targets/TargetStateMachine.h"
#include "game/targets/TargetableEntity.h"
#include "game/targets/VehicleSeats.h"

namespace rig {
class SmoothPath;
}

namespace game {

// A boat that carries men across the water along its path. It has health and can die, but no
// parts, explosion or break-apart. It moves only while the level is in Normal (its travel time
// waits too). Its hull is cast against but never taken for a target.
class BoatTarget : public TargetableEntity {
public:
    static constexpr const char* TypeName = "BoatTarget";
    static constexpr bool kMovesOnlyInNormal = true;
    static constexpr bool kRestsWithoutPath = false;

    explicit BoatTarget(eng::GameObject& owner);
    // The base's fields and "m_TargetPointArr" (seat objects), "m_ColliderArr" (objects of the
    // hull's colliders).
    BoatTarget(eng::GameObject& owner, const nlohmann::json& fields, const eng::SceneBuildContext& context);
    ~BoatTarget() override;

    virtual void BuildStates();
    void CreateStateMachine();
    virtual void StartStateMachine();
    void DestroyStateMachine();
    fw::Fsm<BoatTarget>* GetFsm() const { return m_Machine.Fsm(); }

    rig::SmoothPath* TravelPath() const { return m_MovePath.Get(); }
    void BeginTravel() {}
    void EndTravel() {}
    void TurnAlongPath(const rig::SmoothPath& path, float pathUnits, float frameSeconds);

    VehicleSeats& Seats() { return m_Seats; }
    // What the attach hook does with a rider.
    virtual void SeatRider(fw::EntityLogic& child, eng::Transform& parentTransform);

protected:
    void ReadBoatFields(const eng::ComponentFields& fields, const eng::SceneBuildContext& context);
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnAttached(fw::EntityLogic& childEntity, eng::Transform& parentTransform, const std::any& userData) override;

    TargetStateMachine<BoatTarget> m_Machine;

private:
    eng::WeakRef<rig::SmoothPath> m_MovePath;
    VehicleSeats m_Seats;
    std::vector<eng::WeakRef<eng::GameObject>> m_ColliderArr;
};

}  // namespace game
