#pragma once
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/framework/procedure/FsmBase.h"
#include "platform/framework/procedure/FsmState.h"
#include "platform/framework/base/Log.h"
#include "platform/framework/base/ReferencePool.h"
#include "platform/framework/base/TypeName.h"

namespace fw {

// A state machine over an owner. Changes are synchronous: ChangeState runs the old state's OnLeave
// and the new state's OnEnter before it returns, also when called from OnEnter, from an event
// handler or towards the current state itself. Main thread only.
template <class TOwner>
class Fsm final : public FsmBase {
public:
    using State = FsmState<TOwner>;

    // Releases a state back to the pool it came from, or deletes one that was owned.
    struct StateRelease {
        bool Pooled = false;
        void operator()(State* state) const noexcept
        {
            if (Pooled) {
                ReferencePool::Release(state);
            } else {
                std::default_delete<State>()(state);
            }
        }
    };
    using StatePtr = std::unique_ptr<State, StateRelease>;

    static StatePtr Owned(std::unique_ptr<State> state) { return StatePtr(state.release(), StateRelease{false}); }
    static StatePtr Pooled(PoolPtr<State> state) { return StatePtr(state.release(), StateRelease{true}); }

    // Null when there are no states, a missing state or two states of one type; the cause is logged.
    static std::unique_ptr<Fsm> Create(std::string name, TOwner& owner, std::vector<StatePtr> states)
    {
        if (states.empty()) {
            Log::Error("state machine '{}' has no states", name);
            return nullptr;
        }
        for (std::size_t i = 0; i < states.size(); ++i) {
            if (!states[i]) {
                Log::Error("state machine '{}': state {} is missing", name, i);
                return nullptr;
            }
            for (std::size_t j = 0; j < i; ++j) {
                if (typeid(*states[j]) == typeid(*states[i])) {
                    Log::Error("state machine '{}': state {} given twice", name, TypeName(typeid(*states[i])));
                    return nullptr;
                }
            }
        }
        auto fsm = std::make_unique<Fsm>(Key{}, std::move(name), owner, std::move(states));
        for (const StatePtr& state : fsm->m_States) state->OnInit(*fsm);
        return fsm;
    }

private:
    struct Key {};  // only Create makes machines

public:
    Fsm(Key, std::string name, TOwner& owner, std::vector<StatePtr> states)
        : FsmBase(std::move(name)), m_Owner(owner), m_States(std::move(states))
    {}
    ~Fsm() override { Shutdown(); }

    TOwner& Owner() const { return m_Owner; }
    std::type_index OwnerType() const override { return typeid(TOwner); }
    std::size_t StateCount() const override { return m_States.size(); }
    bool IsRunning() const override { return m_CurrentState != nullptr; }
    State* CurrentState() const { return m_CurrentState; }
    std::string CurrentStateName() const override
    {
        return m_CurrentState ? TypeName(typeid(*m_CurrentState)) : std::string();
    }

    template <class TState>
    bool HasState() const
    {
        return Find(typeid(TState)) != nullptr;
    }
    template <class TState>
    TState* GetState() const
    {
        return static_cast<TState*>(Find(typeid(TState)));
    }
    State* GetState(std::type_index type) const { return Find(type); }

    template <class TState>
    void Start()
    {
        Start(typeid(TState));
    }
    void Start(std::type_index type)
    {
        if (m_IsDestroyed) {
            Log::Error("state machine '{}' is destroyed and cannot start", Name());
            return;
        }
        if (m_CurrentState) {
            Log::Error("state machine '{}' is already running", Name());
            return;
        }
        State* state = Find(type);
        if (!state) {
            Log::Error("state machine '{}' has no state {}", Name(), TypeName(type));
            return;
        }
        m_CurrentStateTime = 0.0f;
        m_CurrentState = state;
        state->OnEnter(*this);
    }

    template <class TState>
    void ChangeState()
    {
        ChangeState(typeid(TState));
    }
    void ChangeState(std::type_index type)
    {
        if (!m_CurrentState) {
            Log::Error("state machine '{}' is not running; change to {} ignored", Name(), TypeName(type));
            return;
        }
        State* next = Find(type);
        if (!next) {
            Log::Error("state machine '{}' has no state {}", Name(), TypeName(type));
            return;
        }
        if (m_IsLeaving) {
            // Changing again from OnLeave would leave the same state twice.
            Log::Error("state machine '{}': change to {} from OnLeave ignored", Name(), TypeName(type));
            return;
        }
        m_IsLeaving = true;
        m_CurrentState->OnLeave(*this, false);
        m_IsLeaving = false;
        if (m_IsDestroyed) return;  // destroyed from OnLeave: no state is entered after its OnDestroy
        m_CurrentStateTime = 0.0f;
        m_CurrentState = next;
        next->OnEnter(*this);
    }

    void Update(float elapseSeconds, float realElapseSeconds) override
    {
        if (!m_CurrentState) return;
        m_CurrentStateTime += elapseSeconds;
        m_CurrentState->OnUpdate(*this, elapseSeconds, realElapseSeconds);
    }

    void Shutdown() override
    {
        if (m_IsDestroyed) return;
        m_IsDestroyed = true;
        // A state destroying its machine from its own OnLeave is already leaving; it leaves once.
        State* current = std::exchange(m_CurrentState, nullptr);
        if (current && !m_IsLeaving) current->OnLeave(*this, true);
        m_CurrentStateTime = 0.0f;
        for (const StatePtr& state : m_States) state->OnDestroy(*this);
        // The states themselves stay until the machine is deleted: a state may be shutting its
        // own machine down from inside one of its hooks.
    }

private:
    State* Find(std::type_index type) const
    {
        for (const StatePtr& state : m_States) {
            if (typeid(*state) == type) return state.get();
        }
        return nullptr;
    }

    TOwner& m_Owner;
    std::vector<StatePtr> m_States;
    State* m_CurrentState = nullptr;
    bool m_IsLeaving = false;
};

}  // namespace fw
