#pragma once
// The state machine a target runs for one show: its states taken from the reference pool, the
// machine made through the framework's state machine component under a name of its own, started in
// its first state, and destroyed (the states back in the pool) when the target is hidden.
#include <string>
#include <typeindex>
#include <vector>

#include "game/core/GameManager.h"
#include "platform/framework/base/ReferencePool.h"
#include "platform/framework/procedure/FsmComponent.h"

namespace game {

template <class TOwner>
class TargetStateMachine {
public:
    using State = fw::FsmState<TOwner>;

    // A fresh list of one pooled instance of each state type, in order.
    template <class... TStates>
    void BuildStates()
    {
        ReleaseStates();
        (m_Built.push_back(fw::ReferencePool::Acquire<TStates>()), ...);
        m_FirstState = m_Built.empty() ? std::type_index(typeid(void)) : std::type_index(typeid(*m_Built.front()));
    }
    // Makes the machine over the built states; false (states released) without the component.
    bool Create(std::string name, TOwner& owner)
    {
        fw::FsmComponent* fsms = GameManager::Fsm();
        if (fsms == nullptr || m_Built.empty()) {
            ReleaseStates();
            return false;
        }
        m_States.clear();
        for (const auto& state : m_Built) m_States.push_back(state.get());
        m_Fsm = fsms->CreateFsm<TOwner>(std::move(name), owner, std::move(m_Built));
        m_Built.clear();
        if (m_Fsm == nullptr) m_States.clear();
        return m_Fsm != nullptr;
    }
    void Start() { Start(m_FirstState); }
    void Start(std::type_index state)
    {
        if (m_Fsm != nullptr) m_Fsm->Start(state);
    }
    void Destroy()
    {
        if (m_Fsm != nullptr)
            if (fw::FsmComponent* fsms = GameManager::Fsm()) fsms->DestroyFsm(m_Fsm);
        m_Fsm = nullptr;
        m_States.clear();
        ReleaseStates();
    }

    fw::Fsm<TOwner>* Fsm() const { return m_Fsm; }
    // The machine's states while it lives, in order.
    const std::vector<State*>& States() const { return m_States; }

private:
    void ReleaseStates() { m_Built.clear(); }

    std::vector<fw::PoolPtr<State>> m_Built;
    std::vector<State*> m_States;
    fw::Fsm<TOwner>* m_Fsm = nullptr;
    std::type_index m_FirstState = typeid(void);
};

}  // namespace game
