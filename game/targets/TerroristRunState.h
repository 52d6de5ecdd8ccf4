#pragma once
#include "platform/engine/Math.h"
#include "platform/framework/procedure/FsmState.h"

namespace game {

class TerroristTarget;

// He runs on the navigation mesh to his attack point, turning toward the player on the last quarter,
// and attacks once there (or at once when the level is over).
class TerroristRunState final : public fw::FsmState<TerroristTarget> {
public:
    static constexpr float RUN_SPEED = 3.0f;     // m/s
    static constexpr float ARRIVE_RANGE = 1.0f;  // m
    static constexpr float NEAR_RANGE = 5.0f;    // m
    static constexpr float TURN_SHARE = 0.25f;   // of the first distance still to go
    static constexpr float TURN_RATE = 5.0f;     // slerp factor per game second

    void Clear() override;
    const eng::Vec3& Destination() const { return m_Destination; }

protected:
    void OnEnter(fw::Fsm<TerroristTarget>& fsm) override;
    void OnUpdate(fw::Fsm<TerroristTarget>& fsm, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(fw::Fsm<TerroristTarget>& fsm, bool isShutdown) override;

private:
    void Arrive(fw::Fsm<TerroristTarget>& fsm);

    TerroristTarget* m_Owner = nullptr;
    eng::Vec3 m_Destination{0.0f};
    bool m_Near = false;
    float m_InitialDistance = 0.0f;
};

}  // namespace game
