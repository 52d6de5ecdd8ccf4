#pragma once
#include "platform/framework/procedure/FsmState.h"

namespace game {

class HostageTarget;

// Half a second after his death the hostage's body goes to the level, which keeps it as a corpse.
// The wait runs on while the level is paused.
class HostageDeathState final : public fw::FsmState<HostageTarget> {
public:
    static constexpr float DELAY = 0.5f;

    void Clear() override;
    bool Done() const { return m_Done; }

protected:
    void OnEnter(fw::Fsm<HostageTarget>& fsm) override;
    void OnUpdate(fw::Fsm<HostageTarget>& fsm, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(fw::Fsm<HostageTarget>& fsm, bool isShutdown) override;

private:
    HostageTarget* m_Owner = nullptr;
    float m_Timer = 0.0f;
    bool m_Done = false;
};

}  // namespace game
