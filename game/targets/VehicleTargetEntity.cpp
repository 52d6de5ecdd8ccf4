#include "game/targets/VehicleTargetEntity.h"

#include "game/targets/EntityShowData.h"
#include "platform/rig/SmoothPath.h"

namespace game {

void VehicleTargetEntity::OnShow(const std::any& userData)
{
    MultiHitTargetEntity::OnShow(userData);
    m_VehiclePath = TargetData() != nullptr ? TargetData()->PatrolPath() : nullptr;
}

}  // namespace game
