#pragma once
#include "game/targets/BoatTarget.h"

namespace game {

// A boat with two kinds of seats: armed men take the terrorist seats ("m_TargetPointArr"),
// hostages the hostage seats ("m_TargetHostageArr"), never the other kind.
class HostageBoatTarget : public BoatTarget {
public:
    static constexpr const char* TypeName = "HostageBoatTarget";

    explicit HostageBoatTarget(eng::GameObject& owner);
    HostageBoatTarget(eng::GameObject& owner, const nlohmann::json& fields, const eng::SceneBuildContext& context);

    void BuildStates() override;
    void StartStateMachine() override;
    void SeatRider(fw::EntityLogic& child, eng::Transform& parentTransform) override;

    VehicleSeats& HostageSeats() { return m_HostageSeats; }

protected:
    void OnShow(const std::any& userData) override;

private:
    VehicleSeats m_HostageSeats;
};

}  // namespace game
