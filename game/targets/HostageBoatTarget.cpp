/*
 * Extends the boat with a second set of seats and sorts riders into the two sets by the type of
 * their logic. The hostage seats are set from the prefab fields at construction, refilled on show
 * and given out by SeatRider.
 */
#include "game/targets/HostageBoatTarget.h"

#include "game/targets/BoatStates.h"
#include "game/targets/HostageTarget.h"
#include "game/targets/SceneFieldRefs.h"
#include "game/targets/TerroristTarget.h"

namespace game {

HostageBoatTarget::HostageBoatTarget(eng::GameObject& owner) : BoatTarget(owner) {}

HostageBoatTarget::HostageBoatTarget(eng::GameObject& owner, const nlohmann::json& fields,
                                     const eng::SceneBuildContext& context)
    : BoatTarget(owner)
{
    const eng::ComponentFields f(
        fields, {"m_Outline_SkinRenderer", "m_HitTip", "m_TargetPointArr", "m_ColliderArr", "m_TargetHostageArr"});
    ReadBoatFields(f, context);
    m_HostageSeats.SetSeats(FieldObjects(f, "m_TargetHostageArr", context));
}

void HostageBoatTarget::BuildStates() { m_Machine.BuildStates<Boat2IdleState, Boat2MoveState, Boat2StopState>(); }

void HostageBoatTarget::StartStateMachine() { m_Machine.Start(typeid(Boat2IdleState)); }

void HostageBoatTarget::OnShow(const std::any& userData)
{
    BoatTarget::OnShow(userData);
    // SetSeats runs only in the constructor, so a boat that is shown again depends on this call.
    m_HostageSeats.Refill();
}

void HostageBoatTarget::SeatRider(fw::EntityLogic& child, eng::Transform& parentTransform)
{
    // The casts also match derived types. A child that is neither a terrorist nor a hostage is
    // left unseated.
    if (dynamic_cast<TerroristTarget*>(&child) != nullptr) {
        Seats().Seat(child, parentTransform, gameObject().Name());
    } else if (dynamic_cast<HostageTarget*>(&child) != nullptr) {
        m_HostageSeats.Seat(child, parentTransform, gameObject().Name());
    }
}

}  // namespace game
