#pragma once
#include "platform/framework/procedure/FsmState.h"

namespace game {

class TerroristTarget;

// A crouching or prone man holds his pose until the player fires.
class TerroristIdleState final : public fw::FsmState<TerroristTarget> {
public:
    void Clear() override { m_Owner = nullptr; }

protected:
    void OnEnter(fw::Fsm<TerroristTarget>& fsm) override;
    void OnUpdate(fw::Fsm<TerroristTarget>& fsm, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(fw::Fsm<TerroristTarget>& fsm, bool isShutdown) override;

private:
    TerroristTarget* m_Owner = nullptr;
};

}  // namespace game
