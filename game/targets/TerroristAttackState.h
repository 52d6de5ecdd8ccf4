#pragma once
#include "platform/engine/Math.h"
#include "platform/framework/procedure/FsmState.h"

namespace game {

class TerroristTarget;

// He turns toward the player for a second, then aims beside him and fires bursts: the first within
// three seconds, each later one three to five seconds after the last burst's firing pose.
class TerroristAttackState final : public fw::FsmState<TerroristTarget> {
public:
    static constexpr float DEFAULT_NEXT_FIRE_TIME = 3.0f;
    static constexpr float FIRST_FIRE_MAX = 3.0f;  // s after the turn, [0, this)
    static constexpr float LATER_FIRE_MIN = 3.0f;  // s after a firing pose, [min, max)
    static constexpr float LATER_FIRE_MAX = 5.0f;
    static constexpr float FIRING_POSE_TIME = 0.06f;
    static constexpr float TURN_TIME = 1.0f;
    static constexpr float TURN_RATE = 5.0f;  // slerp factor per game second
    static constexpr float AIM_BLEND = 3.0f;  // lerp factor per game second
    static constexpr float AIM_SIDE = 1.0f;   // m beside the shooter along world x
    static constexpr float SIDE_ROLL_MAX = 100.0f;
    static constexpr float SIDE_ROLL_RIGHT = 50.0f;  // a roll above this aims at +x

    void Clear() override;
    bool Turned() const { return m_Turned; }
    bool Firing() const { return m_Firing; }
    float NextFireTime() const { return m_NextFireTime; }
    const eng::Vec3& AimPoint() const { return m_AimPoint; }
    float TargetPitch() const { return m_TargetPitch; }
    float TargetYaw() const { return m_TargetYaw; }

protected:
    void OnEnter(fw::Fsm<TerroristTarget>& fsm) override;
    void OnUpdate(fw::Fsm<TerroristTarget>& fsm, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(fw::Fsm<TerroristTarget>& fsm, bool isShutdown) override;

private:
    void Aim();
    void BlendAim(float dt);

    TerroristTarget* m_Owner = nullptr;
    float m_Timer = 0.0f;
    float m_NextFireTime = DEFAULT_NEXT_FIRE_TIME;
    bool m_Firing = false;
    bool m_Turned = false;
    float m_SideRoll = 0.0f;
    eng::Vec3 m_AimOffset{0.0f};
    eng::Vec3 m_AimPoint{0.0f};
    eng::Quat m_LookRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float m_TargetPitch = 0.0f;
    float m_TargetYaw = 0.0f;
    float m_CurrentAimPitch = 0.0f;
    float m_CurrentAimYaw = 0.0f;
};

}  // namespace game
