#pragma once
// The player's four states. Each keeps its owner while it is active and forgets it on leave and
// when it goes back to the pool.
#include <optional>

#include "game/level/Stance.h"
#include "platform/framework/procedure/FsmState.h"

namespace game {

class PlayerEntity;
using PlayerFsm = fw::Fsm<PlayerEntity>;

// Waits for the Run order; frozen while the scope is open.
class PlayerIdleState final : public fw::FsmState<PlayerEntity> {
public:
    void Clear() override { m_Owner = nullptr; }

protected:
    void OnEnter(PlayerFsm& fsm) override;
    void OnUpdate(PlayerFsm& fsm, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(PlayerFsm& fsm, bool isShutdown) override;

private:
    PlayerEntity* m_Owner = nullptr;
};

// From the hide point's stance into the move's: at once when no change is needed, else after
// CHANGE_SECONDS.
class PlayerStanceChangeState final : public fw::FsmState<PlayerEntity> {
public:
    static constexpr float CHANGE_SECONDS = 1.0f;
    // The change needs no wait: standing up from a crouch or stand, or staying prone.
    static bool IsImmediate(Stance from, Stance to);

    void Clear() override;

protected:
    void OnEnter(PlayerFsm& fsm) override;
    void OnUpdate(PlayerFsm& fsm, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(PlayerFsm& fsm, bool isShutdown) override;

private:
    PlayerEntity* m_Owner = nullptr;
    Stance m_From = Stance::None;
    Stance m_To = Stance::None;
    float m_Timer = 0.0f;
};

// Walks or crawls to the next hide point and fires the arrival.
class PlayerMoveState final : public fw::FsmState<PlayerEntity> {
public:
    static constexpr float UPRIGHT_APPROACH_SQR = 5.0f;  // squared metres
    static constexpr float PRONE_APPROACH_SQR = 0.5f;
    static constexpr float ARRIVE_SQR = 0.5f;
    static constexpr float ARRIVE_SPEED_RATIO = 0.01f;  // of the agent's speed
    static constexpr float STEP_SPEED = 3.0f;           // metres per second of the hand-step
    static constexpr float UPRIGHT_TURN_RATIO = 0.2f;
    static constexpr float UPRIGHT_STEP_OFF_RATIO = 0.1f;
    static constexpr float PRONE_TURN_RATIO = 0.25f;
    static constexpr float TURN_RATE = 5.0f;

    void Clear() override;

    bool IsHandStep() const { return m_HandStep; }
    bool IsSoundPaused() const { return m_SoundPaused; }
    std::optional<int> FootstepSerialId() const { return m_FootstepId; }

protected:
    void OnEnter(PlayerFsm& fsm) override;
    void OnUpdate(PlayerFsm& fsm, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(PlayerFsm& fsm, bool isShutdown) override;

private:
    void ApproachUpright(float sqrDistance, float elapseSeconds);
    void ApproachProne(float sqrDistance, float elapseSeconds);
    void StepToPoint(float elapseSeconds);
    void TurnToArea(float elapseSeconds);
    // Remaining distance over start distance; 0 when the move started at its point.
    float RemainingRatio() const;
    void Arrive(PlayerFsm& fsm);
    void StopFootstep();

    PlayerEntity* m_Owner = nullptr;
    Stance m_Stance = Stance::None;
    std::optional<int> m_FootstepId;
    bool m_SoundPaused = false;
    bool m_HandStep = false;
    bool m_Approached = false;
    float m_StartDistance = 0.0f;
};

// Aims toward the area for AIM_SECONDS after arriving, then idles.
class PlayerAimState final : public fw::FsmState<PlayerEntity> {
public:
    static constexpr float AIM_SECONDS = 1.25f;
    static constexpr float TURN_RATE = 3.0f;

    void Clear() override;

protected:
    void OnEnter(PlayerFsm& fsm) override;
    void OnUpdate(PlayerFsm& fsm, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(PlayerFsm& fsm, bool isShutdown) override;

private:
    void EndAim(PlayerFsm& fsm);

    PlayerEntity* m_Owner = nullptr;
    float m_Timer = 0.0f;
};

}  // namespace game
