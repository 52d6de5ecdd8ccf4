#include "game/targets/TerroristDeathState.h"

#include "game/core/GameManager.h"
#include "game/events/HideEntityInLevelEventArgs.h"
#include "game/targets/IKController.h"
#include "game/targets/TerroristTarget.h"
#include "platform/framework/events/EventComponent.h"

namespace game {

void TerroristDeathState::Clear()
{
    m_Owner = nullptr;
    m_Timer = 0.0f;
    m_Done = false;
}

void TerroristDeathState::OnEnter(fw::Fsm<TerroristTarget>& fsm)
{
    m_Owner = &fsm.Owner();
    m_Timer = 0.0f;
    m_Done = false;
    if (IKController* ik = m_Owner->HandIK()) ik->SetIKActive(false);
}

void TerroristDeathState::OnUpdate(fw::Fsm<TerroristTarget>&, float elapseSeconds, float)
{
    if (m_Owner == nullptr) return;
    if (m_Owner->IsPaused() && !m_Owner->IsDead()) return;
    m_Timer += elapseSeconds;
    if (m_Timer < DELAY || m_Done) return;
    m_Done = true;
    m_Owner->SetAction(HumanAction::None);
    // The level keeps the body as a corpse until the area ends.
    if (m_Owner->DeathHandled()) {
        if (fw::EventComponent* events = GameManager::Event())
            events->Fire(m_Owner, HideEntityInLevelEventArgs::Create(m_Owner->GetEntityId(), true));
    }
    m_Owner = nullptr;
}

}  // namespace game
