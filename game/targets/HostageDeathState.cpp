/*
 * Counts game time from entry until DELAY is reached, then acts once: it clears the owner's action
 * and, if the death was handled, fires the event that hands over the body.
 */
#include "game/targets/HostageDeathState.h"

#include "game/core/GameManager.h"
#include "game/events/HideEntityInLevelEventArgs.h"
#include "game/targets/HostageTarget.h"
#include "platform/framework/events/EventComponent.h"

namespace game {

void HostageDeathState::Clear()
{
    m_Owner = nullptr;
    m_Timer = 0.0f;
    m_Done = false;
}

void HostageDeathState::OnEnter(fw::Fsm<HostageTarget>& fsm)
{
    m_Owner = &fsm.Owner();
    m_Timer = 0.0f;
    m_Done = false;
}

void HostageDeathState::OnUpdate(fw::Fsm<HostageTarget>&, float elapseSeconds, float)
{
    if (m_Owner == nullptr) return;
    // A pause holds the timer only while the owner is not dead.
    if (m_Owner->IsPaused() && !m_Owner->IsDead()) return;
    m_Timer += elapseSeconds;
    // With a half-second delay and frames of 0.2 seconds, the third update acts, at 0.6.
    if (m_Timer < DELAY || m_Done) return;
    m_Done = true;
    m_Owner->SetAction(HumanAction::None);
    if (m_Owner->DeathHandled()) {
        if (fw::EventComponent* events = GameManager::Event())
            events->Fire(m_Owner, HideEntityInLevelEventArgs::Create(m_Owner->GetEntityId(), true));
    }
}

void HostageDeathState::OnLeave(fw::Fsm<HostageTarget>&, bool) { m_Owner = nullptr; }

}  // namespace game
