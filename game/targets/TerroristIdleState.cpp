/*
 * Sets the pose on entry, then polls the owner each update: death leads to the death state, a
 * player's shot to the attack state.
 */
#include "game/targets/TerroristIdleState.h"

#include "game/targets/TerroristAnimator.h"
#include "game/targets/TerroristAttackState.h"
#include "game/targets/TerroristDeathState.h"
#include "game/targets/TerroristTarget.h"
#include "platform/engine/Animator.h"

namespace game {

void TerroristIdleState::OnEnter(fw::Fsm<TerroristTarget>& fsm)
{
    m_Owner = &fsm.Owner();
    if (eng::Animator* animator = m_Owner->BodyAnimator()) {
        animator->SetFloat(TerroristAnimator::Posture, m_Owner->PostureValue());
        animator->SetTrigger(TerroristAnimator::Pose);
    }
}

void TerroristIdleState::OnUpdate(fw::Fsm<TerroristTarget>& fsm, float, float)
{
    if (m_Owner == nullptr) return;
    // A dead man passes even while paused, so his death is not held up.
    if (m_Owner->IsPaused() && !m_Owner->IsDead()) return;
    if (m_Owner->CurrentAction() == HumanAction::Death) {
        ChangeState<TerroristDeathState>(fsm);
    } else if (m_Owner->IsPlayerShoot() && !m_Owner->IsDead()) {
        ChangeState<TerroristAttackState>(fsm);
    }
}

void TerroristIdleState::OnLeave(fw::Fsm<TerroristTarget>&, bool)
{
    // A Pose trigger not yet consumed would otherwise stay pending and restart the pose after this
    // state.
    if (eng::Animator* animator = m_Owner != nullptr ? m_Owner->BodyAnimator() : nullptr)
        animator->ClearTrigger(TerroristAnimator::Pose);
    m_Owner = nullptr;
}

}  // namespace game
