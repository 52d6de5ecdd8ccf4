#pragma once
// The carrier's states: idle without a usable path, flying the path, waiting at its end.
#include "game/targets/CarrierHelicopter.h"
#include "game/targets/VehiclePathTravel.h"
#include "platform/framework/procedure/Fsm.h"

namespace game {

class TransportHelicopterIdleState final : public fw::FsmState<CarrierHelicopter> {};

class TransportHelicopterMoveState final : public fw::FsmState<CarrierHelicopter> {
public:
    // The flight's time stays across arrivals; only the pool clears it.
    void Clear() override;
    float Elapsed() const { return m_Travel.Elapsed(); }
    bool IsMoving() const { return moving; }

protected:
    void OnEnter(fw::Fsm<CarrierHelicopter>& fsm) override;
    void OnUpdate(fw::Fsm<CarrierHelicopter>& fsm, float elapseSeconds, float realElapseSeconds) override;

private:
    void Arrive(fw::Fsm<CarrierHelicopter>& fsm);

    CarrierHelicopter* m_Owner = nullptr;
    VehiclePathTravel m_Travel;
    bool moving = false;
};

class TransportHelicopterStopState final : public fw::FsmState<CarrierHelicopter> {
protected:
    void OnEnter(fw::Fsm<CarrierHelicopter>& fsm) override { m_Owner = &fsm.Owner(); }
    void OnUpdate(fw::Fsm<CarrierHelicopter>& fsm, float elapseSeconds, float realElapseSeconds) override;

private:
    CarrierHelicopter* m_Owner = nullptr;
};

}  // namespace game
