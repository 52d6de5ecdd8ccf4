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
#include "platform/tween/Ease.h"

namespace game {

void TerroristWalkLookState::Clear()
{
    m_Owner = nullptr;
    m_Alerted = false;
    m_Reverse = false;
    m_ElapsedPathTime = 0.0f;
    m_PathStartPosition = 0.0f;
    m_WaypointIndex = 0;
    m_WaypointPoint = eng::Vec3(0.0f);
}

rig::SmoothPath* TerroristWalkLookState::Path() const
{
    const TargetEntityData* data = m_Owner != nullptr ? m_Owner->TargetData() : nullptr;
    return data != nullptr ? data->PatrolPath() : nullptr;
}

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
    m_ElapsedPathTime = 0.0f;
    if (eng::NavAgent* agent = m_Owner->NavAgent()) agent->SetEnabled(UseNav());
    rig::SmoothPath* path = Path();
    if (path == nullptr) return;
    // The path's position is kept in waypoint units from the placement on.
    m_Reverse = path->m_Position >= path->MaxPosition();
    m_PathStartPosition = m_Reverse ? 0.0f : path->m_Position;
    if (path->Waypoints().empty()) return;
    m_WaypointIndex = m_Reverse ? static_cast<int>(std::floor(path->MaxPosition())) : 0;
    m_WaypointPoint = path->EvaluatePosition(path->m_Position);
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
    if (m_Owner->IsPaused() && !m_Owner->IsDead()) return;
    if (m_Owner->IsDead()) {
        ChangeState<TerroristDeathState>(fsm);
        return;
    }
    if (m_Owner->InTransition()) return;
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
    const bool standing = agent->Velocity() == eng::Vec3(0.0f);
    const bool near = glm::length(m_Owner->transform().Position() - m_WaypointPoint) < WAYPOINT_REACH;
    if (!standing || !near || agent->HasPath()) return;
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
    path->m_Position = static_cast<float>(m_WaypointIndex);
    m_WaypointPoint = path->EvaluatePosition(path->m_Position);
    agent->GoTo(m_WaypointPoint);
}

void TerroristWalkLookState::EasedStep(fw::Fsm<TerroristTarget>& fsm, float dt)
{
    rig::SmoothPath* path = Path();
    if (path == nullptr) {
        EndWalk(fsm);
        return;
    }
    const float duration = path->AnimationTime;
    m_ElapsedPathTime = std::min(m_ElapsedPathTime + dt, duration);
    const float f = tween::Evaluate(path->EaseType, m_ElapsedPathTime, duration);
    const float max = path->MaxPosition();
    const float along = path->StandardizeUnit(m_PathStartPosition + f * max, rig::PositionUnits::PathUnits);
    path->m_Position = m_Reverse ? max - along : along;

    eng::Transform& body = m_Owner->transform();
    body.SetPosition(path->EvaluatePosition(path->m_Position));
    eng::Quat facing = path->EvaluateOrientation(path->m_Position);
    if (m_Reverse) facing = glm::angleAxis(glm::radians(180.0f), eng::Vec3(0.0f, 1.0f, 0.0f)) * facing;
    const eng::Quat turned = glm::slerp(body.Rotation(), facing, std::clamp(TURN_RATE * dt, 0.0f, 1.0f));
    const eng::Vec3 euler = eng::EulerFromQuat(turned);
    body.SetRotation(eng::QuatFromEuler(eng::Vec3(0.0f, euler.y, 0.0f)));

    // Both ends are compared in waypoint units; the walk's time running out ends it as well.
    const bool atEnd = m_Reverse ? path->m_Position <= path->MinPosition() : path->m_Position >= max;
    if (atEnd || m_ElapsedPathTime >= duration) EndWalk(fsm);
}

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
