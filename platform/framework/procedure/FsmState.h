#pragma once
#include "platform/framework/base/Poolable.h"

namespace fw {

template <class TOwner>
class Fsm;

// One state of a Fsm<TOwner>. States may come from the reference pool (Clear resets them when the
// machine goes) or be owned outright.
template <class TOwner>
class FsmState : public Poolable {
public:
    void Clear() override {}

protected:
    friend class Fsm<TOwner>;

    // When the machine is made, in the order the states were given.
    virtual void OnInit(Fsm<TOwner>& fsm) { (void)fsm; }
    virtual void OnEnter(Fsm<TOwner>& fsm) { (void)fsm; }
    virtual void OnUpdate(Fsm<TOwner>& fsm, float elapseSeconds, float realElapseSeconds)
    {
        (void)fsm, (void)elapseSeconds, (void)realElapseSeconds;
    }
    // isShutdown is true when the machine is being destroyed rather than changing state.
    virtual void OnLeave(Fsm<TOwner>& fsm, bool isShutdown) { (void)fsm, (void)isShutdown; }
    virtual void OnDestroy(Fsm<TOwner>& fsm) { (void)fsm; }

    // Changes at once: this state's OnLeave and the next one's OnEnter run inside the call, and
    // the caller's code after it still runs.
    template <class TState>
    void ChangeState(Fsm<TOwner>& fsm)
    {
        fsm.template ChangeState<TState>();
    }
};

}  // namespace fw
