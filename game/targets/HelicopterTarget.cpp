/*
 * Supplies what the helicopter adds to the shared path vehicle code: its three states, the idle
 * start, the marker removal on a part hit and the turn along the path.
 */
#include "game/targets/HelicopterTarget.h"

#include "game/targets/HelicopterTargetStates.h"
#include "game/targets/TargetHitPart.h"
#include "game/targets/VehiclePathTravel.h"
#include "platform/engine/Transform.h"
#include "platform/rig/SmoothPath.h"

namespace game {

// Done here because a base destructor would run after this class's part is gone.
HelicopterTarget::~HelicopterTarget() { DestroyStateMachine(); }

void HelicopterTarget::BuildStates()
{
    m_Machine.BuildStates<HelicopterTargetIdleState, HelicopterTargetFlyState, HelicopterTargetEndState>();
}

void HelicopterTarget::StartStateMachine() { m_Machine.Start(typeid(HelicopterTargetIdleState)); }

void HelicopterTarget::ShowHitPartEffect(TargetHitPart& part)
{
    PathVehicleTarget::ShowHitPartEffect(part);
    // Even a part that stays shootable loses its marker.
    if (eng::Transform* tip = part.hitTip()) HideHitTip(*tip);
}

void HelicopterTarget::TurnAlongPath(const rig::SmoothPath& path, float pathUnits, float frameSeconds)
{
    // Only the path's yaw is taken, so its pitch and roll do not tilt the helicopter.
    const float yaw = eng::EulerFromQuat(path.EvaluateOrientation(pathUnits)).y;
    transform().SetLocalEulerAngles(TurnYawAsVector(transform().LocalEulerAngles(), yaw, PathTurnFactor(frameSeconds)));
}

}  // namespace game
