/*
 * Fits the path vehicle base to a car: it builds the three states, starts in the idle one, and
 * supplies the animator switch and the steering for the drive.
 */
#include "game/targets/MovingCarTarget.h"

#include "game/targets/CarAnimator.h"
#include "game/targets/MovingCarStates.h"
#include "game/targets/VehiclePathTravel.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Transform.h"
#include "platform/rig/SmoothPath.h"

namespace game {

// Runs while the object is still a MovingCarTarget, before the base destructor begins.
MovingCarTarget::~MovingCarTarget() { DestroyStateMachine(); }

void MovingCarTarget::BuildStates() { m_Machine.BuildStates<MoveCarIdleState, MoveCarDriveState, MoveCarStopState>(); }

void MovingCarTarget::StartStateMachine() { m_Machine.Start(typeid(MoveCarIdleState)); }

void MovingCarTarget::RecordParts()
{
    PathVehicleTarget::RecordParts();
    // Kinematic pieces follow the car instead of falling off it under physics.
    Pieces().SetKinematic(true);
}

void MovingCarTarget::BeginTravel()
{
    if (eng::Animator* animator = GetAnimator()) animator->SetBool(CarAnimator::Drive, true);
}

void MovingCarTarget::EndTravel()
{
    if (eng::Animator* animator = GetAnimator()) animator->SetBool(CarAnimator::Drive, false);
}

void MovingCarTarget::TurnAlongPath(const rig::SmoothPath& path, float pathUnits, float frameSeconds)
{
    // Turns from the current world rotation by a frame-time factor, not straight to the path's
    // orientation.
    transform().SetRotation(
        TurnTowards(transform().Rotation(), path.EvaluateOrientation(pathUnits), PathTurnFactor(frameSeconds)));
}

}  // namespace game
