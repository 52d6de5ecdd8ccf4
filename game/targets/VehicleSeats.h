#pragma once
// The seat points of a vehicle or boat and the ones not yet taken this show. A rider takes a random
// free seat; once all are taken the list fills again, so riders beyond the seats share them.
#include <string>
#include <vector>

#include "platform/engine/WeakRef.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace fw {
class EntityLogic;
}

namespace game {

class VehicleSeats {
public:
    void SetSeats(std::vector<eng::WeakRef<eng::GameObject>> seats) { m_Seats = std::move(seats); }
    const std::vector<eng::WeakRef<eng::GameObject>>& Seats() const { return m_Seats; }
    // Every seat free again, in order.
    void Refill();
    std::size_t FreeCount() const { return m_Free.size(); }

    // Seats the attached rider under the parent: on a random free seat's local position, or, when
    // the vehicle has no seat at all, where he was shown (with a warning). The framework's attach
    // has already parented him. False when he could not be seated.
    bool Seat(fw::EntityLogic& rider, eng::Transform& parent, const std::string& owner);

private:
    std::vector<eng::WeakRef<eng::GameObject>> m_Seats;
    std::vector<eng::WeakRef<eng::GameObject>> m_Free;
};

}  // namespace game
