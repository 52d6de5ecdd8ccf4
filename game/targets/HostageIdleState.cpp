/*
 * Polls the owner's action on update and holds the owner only between enter and leave.
 */
#include "game/targets/HostageIdleState.h"

#include "game/targets/HostageDeathState.h"
#include "game/targets/HostageTarget.h"

namespace game {

void HostageIdleState::OnEnter(fw::Fsm<HostageTarget>& fsm) { m_Owner = &fsm.Owner(); }

void HostageIdleState::OnUpdate(fw::Fsm<HostageTarget>& fsm, float, float)
{
    // A death during a pause is picked up by the first update after it.
    if (m_Owner != nullptr && !m_Owner->IsPaused() && m_Owner->CurrentAction() == HumanAction::Death)
        ChangeState<HostageDeathState>(fsm);
}

void HostageIdleState::OnLeave(fw::Fsm<HostageTarget>&, bool) { m_Owner = nullptr; }

}  // namespace game
