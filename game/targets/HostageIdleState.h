#pragma once
#include "platform/framework/procedure/FsmState.h"

namespace game {

class HostageTarget;

// The hostage kneels; once he is dead (and the level is not paused) he moves to his death state.
class HostageIdleState final : public fw::FsmState<HostageTarget> {
public:
    void Clear() override { m_Owner = nullptr; }

protected:
    void OnEnter(fw::Fsm<HostageTarget>& fsm) override;
    void OnUpdate(fw::Fsm<HostageTarget>& fsm, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(fw::Fsm<HostageTarget>& fsm, bool isShutdown) override;

private:
    HostageTarget* m_Owner = nullptr;
};

}  // namespace game
