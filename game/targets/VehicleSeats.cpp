/*
 * Hands out seat points to riders from a list of free ones that shrinks with each rider. Seat
 * parents the rider first, then restores his shown facing, then places him, since a change of
 * parent could otherwise disturb the placement.
 */
#include "game/targets/VehicleSeats.h"

#include "game/core/GameLog.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataTarget.h"
#include "game/targets/DataEntityLogic.h"
#include "game/targets/EntityShowData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace game {

void VehicleSeats::Refill()
{
    m_Free.clear();
    // Seats whose object is gone are left out.
    for (const auto& seat : m_Seats)
        if (seat.Get() != nullptr) m_Free.push_back(seat);
}

bool VehicleSeats::Seat(fw::EntityLogic& rider, eng::Transform& parent, const std::string& owner)
{
    eng::Transform& body = rider.transform();
    // The show's placement is where the rider stood and the way he faced.
    const auto* data = dynamic_cast<DataEntityLogic*>(&rider);
    const EntityShowData* shown = data != nullptr ? data->EntityData().get() : nullptr;
    if (body.Parent() != &parent) body.SetParent(&parent);
    if (shown != nullptr) body.SetRotation(shown->Rotation());
    // With three seats, the fourth rider finds the list empty and refills it. If it is still
    // empty, no seat object exists.
    if (m_Free.empty()) Refill();
    if (m_Free.empty()) {
        // A vehicle without a seat of the kind: he rides where he stands.
        if (shown != nullptr) body.SetPosition(shown->Position());
        GameLog::LogWarning("{} has no seat for rider '{}'; attached where he stands", owner,
                            rider.gameObject().Name());
        return false;
    }
    DataTarget* targets = GetDataManager<DataTarget>();
    const int count = static_cast<int>(m_Free.size());
    // Without the target data there is no random source, and the first free seat is taken.
    const int index = targets != nullptr ? targets->GetRandom().Range(0, count) : 0;
    // The local position is copied unchanged, so it is read relative to the rider's parent.
    body.SetLocalPosition(m_Free[static_cast<std::size_t>(index)].Get()->transform().LocalPosition());
    m_Free.erase(m_Free.begin() + index);
    return true;
}

}  // namespace game
