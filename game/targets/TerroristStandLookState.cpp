/*
 * Keeps the man in place until the scope opens, then picks between patrol, run and attack. One
 * timer, started in OnEnter, serves both the look animation and the patrol wait. The men share the
 * walk flag in DataTarget: whoever starts a patrol sets it, and this makes the others wait out
 * their own patrol time.
 */
#include "game/targets/TerroristStandLookState.h"

#include "game/models/DataLevel.h"
#include "game/models/DataTarget.h"
#include "game/targets/EntityShowData.h"
#include "game/targets/TerroristAnimator.h"
#include "game/targets/TerroristAttackState.h"
#include "game/targets/TerroristDeathState.h"
#include "game/targets/TerroristRunState.h"
#include "game/targets/TerroristTarget.h"
#include "game/targets/TerroristWalkLookState.h"
#include "platform/engine/Animator.h"

namespace game {

void TerroristStandLookState::Clear()
{
    m_Owner = nullptr;
    m_DataLevel = nullptr;
    m_DataTarget = nullptr;
    m_Timer = 0.0f;
    m_LookStarted = false;
    m_WalkStarted = false;
    m_PatrolTime = 0.0f;
}

void TerroristStandLookState::OnEnter(fw::Fsm<TerroristTarget>& fsm)
{
    m_Owner = &fsm.Owner();
    m_DataLevel = m_Owner->GetDataLevel();
    m_DataTarget = m_Owner->GetDataTarget();
    m_Timer = 0.0f;
    m_WalkStarted = false;
    m_LookStarted = false;
    m_PatrolTime = m_DataTarget != nullptr ? m_DataTarget->GetTargetPatrolTime() : 0.0f;
}

void TerroristStandLookState::OnUpdate(fw::Fsm<TerroristTarget>& fsm, float elapseSeconds, float)
{
    if (m_Owner == nullptr) return;
    // A pause stops the timer, but a dead man passes through so that his death is not held up.
    if (m_Owner->IsPaused() && !m_Owner->IsDead()) return;
    m_Timer += elapseSeconds;
    if (m_Owner->IsDead()) {
        ChangeState<TerroristDeathState>(fsm);
        return;
    }
    if (m_Owner->InTransition()) return;
    // Comes before the scope check, so he looks around after one second even with the scope
    // closed.
    if (m_Timer >= LOOK_DELAY && !m_LookStarted) {
        m_LookStarted = true;
        if (eng::Animator* animator = m_Owner->BodyAnimator()) animator->SetTrigger(TerroristAnimator::Look);
    }
    if (m_DataLevel == nullptr || !m_DataLevel->IsOpenScope()) return;
    // Shots outrank the patrol, since this branch returns before the path is looked at.
    if (m_Owner->IsPlayerShoot()) {
        // A rider fights from his seat.
        if (!m_Owner->IsRiding()) {
            m_Owner->SetAction(HumanAction::Run);
            ChangeState<TerroristRunState>(fsm);
        } else {
            m_Owner->SetAction(HumanAction::Attack);
            ChangeState<TerroristAttackState>(fsm);
        }
        return;
    }
    const TargetEntityData* data = m_Owner->TargetData();
    const bool hasPath = data != nullptr && data->PatrolPath() != nullptr;
    DataTarget* targets = m_DataTarget;
    const bool nobodyWalks = targets == nullptr || !targets->IsHasWalkInArea;
    // The timer has been running since OnEnter, not since the scope opened: with a patrol time of
    // 4 s and a scope opened at 6 s he leaves at once. Without a patrol path he stays here however
    // long it takes.
    if ((m_Timer >= m_PatrolTime || nobodyWalks) && !m_WalkStarted && hasPath) {
        m_WalkStarted = true;
        ChangeState<TerroristWalkLookState>(fsm);
        // Uses the local pointer, because the state change before it may already have run this
        // state's cleanup.
        if (targets != nullptr) targets->IsHasWalkInArea = true;
    }
}

void TerroristStandLookState::OnLeave(fw::Fsm<TerroristTarget>&, bool)
{
    if (eng::Animator* animator = m_Owner != nullptr ? m_Owner->BodyAnimator() : nullptr)
        animator->ClearTrigger(TerroristAnimator::Look);
    m_DataLevel = nullptr;
    m_Owner = nullptr;
}

}  // namespace game
