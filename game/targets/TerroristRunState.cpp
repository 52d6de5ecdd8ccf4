/*
 * Sends the man to his path start position and passes him on to the attack state once he stands
 * there. OnEnter fixes the destination and the straight-line distance to it, and OnUpdate measures
 * his progress against both. Arrival and the end of the level both go through Arrive, which stops
 * the agent before the state changes. The owner pointer is set in OnEnter and dropped in OnLeave,
 * so work on the owner has to come before that.
 */
#include "game/targets/TerroristRunState.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "game/models/DataLevel.h"
#include "game/targets/EntityShowData.h"
#include "game/targets/TerroristAnimator.h"
#include "game/targets/TerroristAttackState.h"
#include "game/targets/TerroristDeathState.h"
#include "game/targets/TerroristTarget.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Transform.h"
#include "platform/engine/nav/NavAgent.h"

namespace game {

void TerroristRunState::Clear()
{
    m_Owner = nullptr;
    m_Destination = eng::Vec3(0.0f);
    m_Near = false;
    m_InitialDistance = 0.0f;
}

void TerroristRunState::OnEnter(fw::Fsm<TerroristTarget>& fsm)
{
    m_Owner = &fsm.Owner();
    const TargetEntityData* data = m_Owner->TargetData();
    // Without show data his own position is the goal, so the distance is zero and he can arrive
    // without moving.
    m_Destination = data != nullptr ? data->PathStartPosition() : m_Owner->transform().Position();
    if (eng::Animator* animator = m_Owner->BodyAnimator()) animator->SetTrigger(TerroristAnimator::RunTrigger);
    m_Near = false;
    m_InitialDistance = glm::length(m_Owner->transform().Position() - m_Destination);
    if (eng::NavAgent* agent = m_Owner->NavAgent()) {
        agent->SetEnabled(true);
        agent->SetSpeed(RUN_SPEED);
        agent->SetStopped(false);
        agent->GoTo(m_Destination);
    }
}

void TerroristRunState::OnUpdate(fw::Fsm<TerroristTarget>& fsm, float elapseSeconds, float)
{
    if (m_Owner == nullptr) return;
    if (m_Owner->IsDead()) {
        ChangeState<TerroristDeathState>(fsm);
        return;
    }
    eng::NavAgent* agent = m_Owner->NavAgent();
    const DataLevel* level = m_Owner->GetDataLevel();
    // Checked before the pause and the animator blend, so the end of the level takes effect even
    // during those.
    if (level != nullptr && level->GetLevelState() == LevelState::Gameover) {
        if (agent != nullptr) agent->ClearPath();
        Arrive(fsm);
        return;
    }
    if (m_Owner->IsPaused()) return;
    if (m_Owner->InTransition()) return;
    eng::Transform& body = m_Owner->transform();
    const float distance = glm::length(body.Position() - m_Destination);
    const bool standing = agent == nullptr || agent->Velocity() == eng::Vec3(0.0f);
    const bool hasPath = agent != nullptr && agent->HasPath();
    // Zero velocity alone would also fit a man who has not set off yet, so the range and the
    // finished path must agree.
    const bool arrived = standing && distance < ARRIVE_RANGE && !hasPath;
    // Once within 5 m he stays near, even if the mesh leads him further out again.
    if (distance < NEAR_RANGE || m_Near) {
        m_Near = true;
        // Already standing on his attack point: nothing is left of the way.
        const float remaining = agent != nullptr ? agent->RemainingDistance() : 0.0f;
        // Path length left over straight-line start distance: from 12 m away he turns below 3 m of
        // path, while from 40 m the quarter is 10 m but the 5 m mark still holds him back.
        const float share = m_InitialDistance > 0.0f ? remaining / m_InitialDistance : 0.0f;
        if (share < TURN_SHARE) {
            if (agent != nullptr) agent->SetUpdateRotation(false);
            const TargetEntityData* data = m_Owner->TargetData();
            if (const eng::Transform* shooter = data != nullptr ? data->ShooterTransform() : nullptr) {
                const eng::Quat look = m_Owner->LookRotation(shooter->Position() - body.Position());
                // The clamp keeps a long frame from overshooting: 0.02 s gives a factor of 0.1,
                // while 0.3 s would give 1.5 and is cut to 1.
                body.SetRotation(glm::slerp(body.Rotation(), look, std::clamp(TURN_RATE * elapseSeconds, 0.0f, 1.0f)));
            }
        }
    }
    if (arrived) Arrive(fsm);
}

void TerroristRunState::Arrive(fw::Fsm<TerroristTarget>& fsm)
{
    if (eng::NavAgent* agent = m_Owner->NavAgent()) {
        // Undoes the turning step, which took the rotation away from the agent.
        agent->SetStopped(true);
        agent->SetUpdateRotation(true);
    }
    m_Owner->SetAction(HumanAction::Attack);
    ChangeState<TerroristAttackState>(fsm);
}

void TerroristRunState::OnLeave(fw::Fsm<TerroristTarget>&, bool)
{
    if (eng::Animator* animator = m_Owner != nullptr ? m_Owner->BodyAnimator() : nullptr)
        animator->ClearTrigger(TerroristAnimator::RunTrigger);
    m_Owner = nullptr;
}

}  // namespace game
