/*
 * Takes the direction of each walk from the position stored on the path object, and both ways of
 * moving write that position back, so a walk that reached the end is followed by one that returns.
 * OnEnter sets up the direction, the travel and the first nav goal; OnUpdate then runs either
 * NavStep or EasedStep. Except for death, the state is left through EndWalk, where m_Alerted picks
 * the next state. m_Owner is valid only between OnEnter and OnLeave.
 */
#include "game/targets/TerroristWalkLookState.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "game/targets/EntityShowData.h"
#include "game/targets/TerroristAnimator.h"
#include "game/targets/TerroristDeathState.h"
#include "game/targets/TerroristRunState.h"
#include "game/targets/TerroristStandLookState.h"
#include "game/targets/TerroristTarget.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Transform.h"
#include "platform/engine/nav/NavAgent.h"
#include "platform/rig/SmoothPath.h"

namespace game {

void TerroristWalkLookState::Clear()
{
    m_Owner = nullptr;
    m_Alerted = false;
    m_Reverse = false;
    m_Travel = VehiclePathTravel();
    m_PathStartPosition = 0.0f;
    m_WaypointIndex = 0;
    m_WaypointPoint = eng::Vec3(0.0f);
}

rig::SmoothPath* TerroristWalkLookState::Path() const
{
    const TargetEntityData* data = m_Owner != nullptr ? m_Owner->TargetData() : nullptr;
    return data != nullptr ? data->PatrolPath() : nullptr;
}

// True only with an agent present, which is why the callers that check it use NavAgent() without a
// null test.
bool TerroristWalkLookState::UseNav() const
{
    const TargetEntityData* data = m_Owner != nullptr ? m_Owner->TargetData() : nullptr;
    return data != nullptr && data->UseNav() && m_Owner->NavAgent() != nullptr;
}

void TerroristWalkLookState::OnEnter(fw::Fsm<TerroristTarget>& fsm)
{
    m_Owner = &fsm.Owner();
    if (eng::Animator* animator = m_Owner->BodyAnimator()) {
        animator->SetTrigger(TerroristAnimator::WalkTrigger);
        animator->SetBool(TerroristAnimator::WalkEnded, false);
    }
    m_Alerted = false;
    // The agent is off for the eased walk, where EasedStep sets the transform itself.
    if (eng::NavAgent* agent = m_Owner->NavAgent()) agent->SetEnabled(UseNav());
    rig::SmoothPath* path = Path();
    if (path == nullptr) return;
    // Worked in waypoint units, whatever units the path is authored in.
    const float at = path->ToPathUnits(path->m_Position, path->Units);
    // With MaxPosition 4, a stored position of 4 starts the walk back, while 2.5 starts a forward
    // walk from 2.5.
    m_Reverse = at >= path->MaxPosition();
    m_PathStartPosition = m_Reverse ? 0.0f : at;
    // The last option ends the travel by its time, so the walk also finishes on a looped path.
    m_Travel.Restart({m_PathStartPosition, m_Reverse, true});
    if (path->Waypoints().empty()) return;
    m_WaypointIndex = m_Reverse ? static_cast<int>(std::floor(path->MaxPosition())) : 0;
    m_WaypointPoint = path->EvaluatePosition(at);
    if (UseNav()) {
        eng::NavAgent* agent = m_Owner->NavAgent();
        agent->SetStopped(false);
        agent->SetSpeed(WALK_SPEED);
        agent->GoTo(m_WaypointPoint);
    }
}

void TerroristWalkLookState::OnUpdate(fw::Fsm<TerroristTarget>& fsm, float elapseSeconds, float)
{
    if (m_Owner == nullptr) return;
    // A dead man passes this check, so his death is handled even during a pause.
    if (m_Owner->IsPaused() && !m_Owner->IsDead()) return;
    if (m_Owner->IsDead()) {
        ChangeState<TerroristDeathState>(fsm);
        return;
    }
    if (m_Owner->InTransition()) return;
    // m_Alerted must be set before EndWalk, which reads it to choose running over standing.
    if (m_Owner->IsPlayerShoot() && !m_Alerted) {
        m_Alerted = true;
        EndWalk(fsm);
        return;
    }
    if (UseNav()) {
        NavStep(fsm);
    } else {
        EasedStep(fsm, elapseSeconds);
    }
}

void TerroristWalkLookState::NavStep(fw::Fsm<TerroristTarget>& fsm)
{
    eng::NavAgent* agent = m_Owner->NavAgent();
    rig::SmoothPath* path = Path();
    if (agent == nullptr || path == nullptr) return;
    // A waypoint counts as reached only when the agent has stopped, is near it and has no path
    // left. Nearness alone would skip waypoints lying closer together than WAYPOINT_REACH.
    const bool standing = agent->Velocity() == eng::Vec3(0.0f);
    const bool near = glm::length(m_Owner->transform().Position() - m_WaypointPoint) < WAYPOINT_REACH;
    if (!standing || !near || agent->HasPath()) return;
    // With MaxPosition 3, a forward walk steps the index from 0 up to 3 and ends on the next
    // arrival; a reversed one counts from 3 down to 0.
    if (m_Reverse) {
        if (m_WaypointIndex == 0) {
            EndWalk(fsm);
            return;
        }
        --m_WaypointIndex;
    } else if (path->MaxPosition() > static_cast<float>(m_WaypointIndex)) {
        ++m_WaypointIndex;
    } else {
        EndWalk(fsm);
        return;
    }
    path->m_Position = path->FromPathUnits(static_cast<float>(m_WaypointIndex), path->Units);
    m_WaypointPoint = path->EvaluatePosition(static_cast<float>(m_WaypointIndex));
    agent->GoTo(m_WaypointPoint);
}

void TerroristWalkLookState::EasedStep(fw::Fsm<TerroristTarget>& fsm, float dt)
{
    rig::SmoothPath* path = Path();
    if (path == nullptr) {
        EndWalk(fsm);
        return;
    }
    // The walk ends on the path's end in waypoint units, or at the latest when its time is up.
    const bool ended = m_Travel.Advance(*path, dt);
    const float at = m_Travel.PathPosition();
    eng::Transform& body = m_Owner->transform();
    body.SetPosition(path->EvaluatePosition(at));
    eng::Quat facing = path->EvaluateOrientation(at);
    // Walking back, he faces against the path's direction, hence the half turn about the vertical
    // axis.
    if (m_Reverse) facing = glm::angleAxis(glm::radians(180.0f), eng::Vec3(0.0f, 1.0f, 0.0f)) * facing;
    const eng::Vec3 euler = eng::EulerFromQuat(TurnTowards(body.Rotation(), facing, PathTurnFactor(dt)));
    // Only the yaw is kept, so he stays upright where the path slopes or banks.
    body.SetRotation(eng::QuatFromEuler(eng::Vec3(0.0f, euler.y, 0.0f)));
    // Checked after the move, so he already stands on the final point when the state changes.
    if (ended) EndWalk(fsm);
}

// ChangeState comes last because OnLeave clears m_Owner, so nothing after it may use the owner.
void TerroristWalkLookState::EndWalk(fw::Fsm<TerroristTarget>& fsm)
{
    if (eng::Animator* animator = m_Owner->BodyAnimator()) {
        animator->ClearTrigger(TerroristAnimator::WalkTrigger);
        animator->SetBool(TerroristAnimator::WalkEnded, true);
    }
    if (UseNav()) m_Owner->NavAgent()->SetStopped(true);
    if (m_Alerted) {
        m_Owner->SetAction(HumanAction::Run);
        ChangeState<TerroristRunState>(fsm);
    } else {
        m_Owner->SetAction(HumanAction::StandLook);
        ChangeState<TerroristStandLookState>(fsm);
    }
}

void TerroristWalkLookState::OnLeave(fw::Fsm<TerroristTarget>&, bool) { m_Owner = nullptr; }

}  // namespace game
