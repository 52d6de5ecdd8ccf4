/*
 * Declares the three states that a DroneTarget's machine switches between. Idle leads to flying or
 * hovering, flying ends in hovering, and hovering starts another leg when there is a path. Each
 * state takes its owner from the machine in OnEnter, so OnUpdate relies on OnEnter having run; the
 * values for one stay are reset there too.
 */
#pragma once
// The drone's states: waiting for the scope, flying a leg of its path, hovering between legs (or,
// without a path, holding still and then bobbing).
#include "game/targets/DroneTarget.h"
#include "game/targets/VehiclePathTravel.h"
#include "platform/engine/Math.h"
#include "platform/framework/procedure/Fsm.h"

namespace game {

class DataTarget;

class UavIdleState final : public fw::FsmState<DroneTarget> {
protected:
    void OnEnter(fw::Fsm<DroneTarget>& fsm) override;
    void OnUpdate(fw::Fsm<DroneTarget>& fsm, float elapseSeconds, float realElapseSeconds) override;

private:
    DroneTarget* m_Owner = nullptr;
};

class UavFlyState final : public fw::FsmState<DroneTarget> {
public:
    bool IsReverse() const { return m_IsReverse; }
    float StartPosition() const { return m_StartPosition; }
    float Elapsed() const { return m_Travel.Elapsed(); }

protected:
    void OnEnter(fw::Fsm<DroneTarget>& fsm) override;
    void OnUpdate(fw::Fsm<DroneTarget>& fsm, float elapseSeconds, float realElapseSeconds) override;

private:
    void FlyStep(fw::Fsm<DroneTarget>& fsm, float dt);
    void EndFlight(fw::Fsm<DroneTarget>& fsm);

    DroneTarget* m_Owner = nullptr;
    bool m_IsReverse = false;
    // In path units; 0 on a reverse leg, whatever the path's own position is.
    float m_StartPosition = 0.0f;
    VehiclePathTravel m_Travel;
};

class UavHoverState final : public fw::FsmState<DroneTarget> {
public:
    float PatrolTime() const { return m_PatrolTime; }
    float BobAmplitude() const { return m_BobAmplitude; }

protected:
    void OnEnter(fw::Fsm<DroneTarget>& fsm) override;
    void OnUpdate(fw::Fsm<DroneTarget>& fsm, float elapseSeconds, float realElapseSeconds) override;

private:
    DroneTarget* m_Owner = nullptr;
    DataTarget* m_DataTarget = nullptr;
    float m_HoverTime = 0.0f;
    float m_PatrolTime = 0.0f;
    // Set when a new leg is asked for, so one stay asks only once.
    bool m_HasLeft = false;
    float m_BobTime = 0.0f;
    // Local position on entering the state; the bob is added to it afresh on each update, so
    // offsets do not pile up.
    eng::Vec3 m_BaseLocalPosition{0.0f};
    float m_BobAmplitude = 1.0f;
};

}  // namespace game
