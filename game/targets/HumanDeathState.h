#pragma once
// The death state of a person's machine: half a second after his death his body goes to the level,
// which keeps it as a corpse until the area ends. The wait runs on while the level is paused.
#include "game/core/GameManager.h"
#include "game/events/HideEntityInLevelEventArgs.h"
#include "game/targets/HumanAction.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/framework/procedure/FsmState.h"

namespace game {

template <class TOwner>
class HumanDeathState : public fw::FsmState<TOwner> {
public:
    static constexpr float DELAY = 0.5f;

    void Clear() override
    {
        m_Owner = nullptr;
        m_Timer = 0.0f;
        m_Done = false;
    }
    bool Done() const { return m_Done; }

protected:
    void OnEnter(fw::Fsm<TOwner>& fsm) override
    {
        m_Owner = &fsm.Owner();
        m_Timer = 0.0f;
        m_Done = false;
    }
    void OnUpdate(fw::Fsm<TOwner>& /*fsm*/, float elapseSeconds, float /*realElapseSeconds*/) override
    {
        if (m_Owner == nullptr) return;
        if (m_Owner->IsPaused() && !m_Owner->IsDead()) return;
        m_Timer += elapseSeconds;
        if (m_Timer < DELAY || m_Done) return;
        m_Done = true;
        m_Owner->SetAction(HumanAction::None);
        if (m_Owner->DeathHandled()) {
            if (fw::EventComponent* events = GameManager::Event())
                events->Fire(m_Owner, HideEntityInLevelEventArgs::Create(m_Owner->GetEntityId(), true));
        }
        m_Owner = nullptr;
    }
    void OnLeave(fw::Fsm<TOwner>& /*fsm*/, bool /*isShutdown*/) override { m_Owner = nullptr; }

    TOwner* m_Owner = nullptr;

private:
    float m_Timer = 0.0f;
    bool m_Done = false;
};

}  // namespace game
