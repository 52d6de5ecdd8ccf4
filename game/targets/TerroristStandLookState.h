#pragma once
#include "platform/framework/procedure/FsmState.h"

namespace game {

class DataLevel;
class DataTarget;
class TerroristTarget;

// He stands and looks around. Once the scope is open he starts his patrol (the first man of an area at
// once, the others after their patrol time) or, when the player has fired, runs or attacks.
class TerroristStandLookState final : public fw::FsmState<TerroristTarget> {
public:
    static constexpr float LOOK_DELAY = 1.0f;

    void Clear() override;
    float PatrolTime() const { return m_PatrolTime; }

protected:
    void OnEnter(fw::Fsm<TerroristTarget>& fsm) override;
    void OnUpdate(fw::Fsm<TerroristTarget>& fsm, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(fw::Fsm<TerroristTarget>& fsm, bool isShutdown) override;

private:
    TerroristTarget* m_Owner = nullptr;
    DataLevel* m_DataLevel = nullptr;
    DataTarget* m_DataTarget = nullptr;
    float m_Timer = 0.0f;
    bool m_LookStarted = false;
    bool m_WalkStarted = false;
    float m_PatrolTime = 0.0f;
};

}  // namespace game
