/*
 * Holds the man after his machine starts and sends him to the state that matches his current
 * action. Only StandLook waits for the stand time; the other actions that name a state are
 * followed on the first unpaused update.
 */
#include "game/targets/TerroristStandState.h"

#include "game/models/DataTarget.h"
#include "game/targets/TerroristAttackState.h"
#include "game/targets/TerroristDeathState.h"
#include "game/targets/TerroristIdleState.h"
#include "game/targets/TerroristRunState.h"
#include "game/targets/TerroristStandLookState.h"
#include "game/targets/TerroristTarget.h"
#include "game/targets/TerroristWalkLookState.h"

namespace game {

void TerroristStandState::Clear()
{
    m_Owner = nullptr;
    m_StandTime = DEFAULT_STAND_TIME;
    m_Timer = 0.0f;
}

void TerroristStandState::OnEnter(fw::Fsm<TerroristTarget>& fsm)
{
    m_Owner = &fsm.Owner();
    DataTarget* targets = m_Owner->GetDataTarget();
    // The wait is read anew on each entry, with one second as the fallback when there is no target
    // data.
    m_StandTime = targets != nullptr ? targets->GetTargetStandTime() : DEFAULT_STAND_TIME;
    m_Timer = 0.0f;
}

void TerroristStandState::OnUpdate(fw::Fsm<TerroristTarget>& fsm, float elapseSeconds, float)
{
    // Frozen while paused, even when he died during the pause: Death comes on the first free frame.
    if (m_Owner == nullptr || m_Owner->IsPaused()) return;
    m_Timer += elapseSeconds;
    // Death is also read from the action here, not from IsDead as in the run and stand-look
    // states.
    switch (m_Owner->CurrentAction()) {
    case HumanAction::Idle: ChangeState<TerroristIdleState>(fsm); break;
    case HumanAction::Run: ChangeState<TerroristRunState>(fsm); break;
    case HumanAction::WalkLook: ChangeState<TerroristWalkLookState>(fsm); break;
    case HumanAction::StandLook:
        // The comparison is strict: at exactly 1.0 s of a 1.0 s wait he stands for one more
        // update.
        if (m_Timer > m_StandTime) ChangeState<TerroristStandLookState>(fsm);
        break;
    case HumanAction::Attack: ChangeState<TerroristAttackState>(fsm); break;
    case HumanAction::Death: ChangeState<TerroristDeathState>(fsm); break;
    // No action means no change, so he stays until one is set.
    case HumanAction::None: break;
    }
}

void TerroristStandState::OnLeave(fw::Fsm<TerroristTarget>&, bool) { m_Owner = nullptr; }

}  // namespace game
