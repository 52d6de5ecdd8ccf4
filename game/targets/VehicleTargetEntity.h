#pragma once
#include "game/targets/MultiHitTargetEntity.h"
#include "game/targets/VehicleSeats.h"

namespace eng {
class Animator;
}

namespace rig {
class SmoothPath;
}

namespace game {

// The common base of the machines that travel a path: cars, helicopters and drones. Each show
// takes the path of its show data; the animator freezes with the level; riders the level attaches
// take the seat points.
class VehicleTargetEntity : public MultiHitTargetEntity {
public:
    using MultiHitTargetEntity::MultiHitTargetEntity;

    // None when the target's point has no patrol path.
    rig::SmoothPath* VehiclePath() const { return m_VehiclePath.Get(); }
    rig::SmoothPath* TravelPath() const { return VehiclePath(); }
    eng::Animator* GetAnimator() const { return m_Animator.Get(); }

    void Pause() override;
    void Resume() override;

    // The seat points ("m_TargetPointArr") and the ones free this show.
    VehicleSeats& Seats() { return m_Seats; }
    // What the attach hook does with a rider: a human target takes a seat, anything else is only attached.
    void SeatRider(fw::EntityLogic& child, eng::Transform& parentTransform);

protected:
    // The multi-hit fields and "m_TargetPointArr" (seat objects).
    void ReadVehicleFields(const eng::ComponentFields& fields, const eng::SceneBuildContext& context);
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnAttached(fw::EntityLogic& childEntity, eng::Transform& parentTransform, const std::any& userData) override;
    void SetAnimatorEnabled(bool enabled);

    eng::WeakRef<rig::SmoothPath> m_VehiclePath;

private:
    eng::WeakRef<eng::Animator> m_Animator;
    VehicleSeats m_Seats;
};

}  // namespace game
