#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/framework/procedure/Fsm.h"
#include "platform/framework/base/FrameworkComponent.h"

namespace fw {

// Makes, finds and destroys state machines and updates every live one once a frame, in creation
// order, with game and real time. A machine's name is unique among machines of its owner type.
// Destroying runs the current state's OnLeave(shutdown) and then every OnDestroy at once; the
// machine's memory is kept until the end of the next update, so a state may destroy its own
// machine. Main thread only.
class FsmComponent : public FrameworkComponent {
public:
    FsmComponent() = default;
    ~FsmComponent() override;

    int Priority() const override { return ComponentPriority::Fsm; }
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

    // Owned states.
    template <class TOwner>
    Fsm<TOwner>* CreateFsm(std::string name, TOwner& owner, std::vector<std::unique_ptr<FsmState<TOwner>>> states)
    {
        std::vector<typename Fsm<TOwner>::StatePtr> held;
        held.reserve(states.size());
        for (auto& state : states) held.push_back(Fsm<TOwner>::Owned(std::move(state)));
        return Make(std::move(name), owner, std::move(held));
    }
    // States taken from the reference pool; they go back to it when the machine is destroyed.
    template <class TOwner>
    Fsm<TOwner>* CreateFsm(std::string name, TOwner& owner, std::vector<PoolPtr<FsmState<TOwner>>> states)
    {
        std::vector<typename Fsm<TOwner>::StatePtr> held;
        held.reserve(states.size());
        for (auto& state : states) held.push_back(Fsm<TOwner>::Pooled(std::move(state)));
        return Make(std::move(name), owner, std::move(held));
    }
    // One pooled instance of each state type, in the order given.
    template <class TOwner, class... TStates>
    Fsm<TOwner>* CreateFsm(std::string name, TOwner& owner)
    {
        std::vector<typename Fsm<TOwner>::StatePtr> held;
        held.reserve(sizeof...(TStates));
        (held.push_back(Fsm<TOwner>::Pooled(ReferencePool::Acquire<TStates>())), ...);
        return Make(std::move(name), owner, std::move(held));
    }

    template <class TOwner>
    Fsm<TOwner>* GetFsm(std::string_view name) const
    {
        return static_cast<Fsm<TOwner>*>(Find(typeid(TOwner), name));
    }
    template <class TOwner>
    bool HasFsm(std::string_view name) const
    {
        return Find(typeid(TOwner), name) != nullptr;
    }
    template <class TOwner>
    bool DestroyFsm(std::string_view name)
    {
        return DestroyFsm(Find(typeid(TOwner), name));
    }
    // False when the machine is not one of this component's live machines.
    bool DestroyFsm(FsmBase* fsm);

    // Live machines.
    std::size_t Count() const { return m_Fsms.size(); }

private:
    template <class TOwner>
    Fsm<TOwner>* Make(std::string name, TOwner& owner, std::vector<typename Fsm<TOwner>::StatePtr> states)
    {
        if (Find(typeid(TOwner), name)) {
            Log::Error("a state machine '{}' of {} already exists", name, TypeName(typeid(TOwner)));
            return nullptr;
        }
        std::unique_ptr<Fsm<TOwner>> fsm = Fsm<TOwner>::Create(std::move(name), owner, std::move(states));
        if (!fsm) return nullptr;
        Fsm<TOwner>* raw = fsm.get();
        m_Fsms.push_back(std::move(fsm));
        return raw;
    }
    FsmBase* Find(std::type_index ownerType, std::string_view name) const;

    std::vector<std::unique_ptr<FsmBase>> m_Fsms;       // live, in creation order
    std::vector<std::unique_ptr<FsmBase>> m_Destroyed;  // hooks done, memory kept until the next update ends
};

}  // namespace fw
