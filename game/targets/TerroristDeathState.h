#pragma once
#include "platform/framework/procedure/FsmState.h"

namespace game {

class TerroristTarget;

// After his death he waits half a second, then hands his body to the level, which keeps it as a
// corpse until the area ends. The wait runs on while the level is paused.
class TerroristDeathState final : public fw::FsmState<TerroristTarget> {
public:
    static constexpr float DELAY = 0.5f;

    void Clear() override;
    bool Done() const { return m_Done; }

protected:
    void OnEnter(fw::Fsm<TerroristTarget>& fsm) override;
    void OnUpdate(fw::Fsm<TerroristTarget>& fsm, float elapseSeconds, float realElapseSeconds) override;

private:
    TerroristTarget* m_Owner = nullptr;
    float m_Timer = 0.0f;
    bool m_Done = false;
};

}  // namespace game
