#pragma once
#include "game/targets/MultiHitTargetEntity.h"

namespace rig {
class SmoothPath;
}

namespace game {

// The common base of the machines that travel a path: cars, helicopters and drones. Each show
// takes the path of its show data.
class VehicleTargetEntity : public MultiHitTargetEntity {
public:
    using MultiHitTargetEntity::MultiHitTargetEntity;

    // None when the target's point has no patrol path.
    rig::SmoothPath* VehiclePath() const { return m_VehiclePath.Get(); }

protected:
    void OnShow(const std::any& userData) override;

    eng::WeakRef<rig::SmoothPath> m_VehiclePath;
};

}  // namespace game
