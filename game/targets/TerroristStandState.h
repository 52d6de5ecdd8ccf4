#pragma once
#include "platform/framework/procedure/FsmState.h"

namespace game {

class TerroristTarget;

// The first state of a standing man: he waits his stand time, then follows his action.
class TerroristStandState final : public fw::FsmState<TerroristTarget> {
public:
    static constexpr float DEFAULT_STAND_TIME = 1.0f;

    void Clear() override;
    float StandTime() const { return m_StandTime; }

protected:
    void OnEnter(fw::Fsm<TerroristTarget>& fsm) override;
    void OnUpdate(fw::Fsm<TerroristTarget>& fsm, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(fw::Fsm<TerroristTarget>& fsm, bool isShutdown) override;

private:
    TerroristTarget* m_Owner = nullptr;
    float m_StandTime = DEFAULT_STAND_TIME;
    float m_Timer = 0.0f;
};

}  // namespace game
