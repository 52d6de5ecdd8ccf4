/*
 * Carries a boat's riders along a path by running a state machine whose owner is the boat. A show
 * takes the path and health from the target data, builds and starts the machine and refills the
 * seats; a hide destroys the machine. The states call back into the boat for its path and its
 * turning. Riders arrive through the attach hook and go to the seats.
 */
#include "game/targets/BoatTarget.h"

#include <string>

#include "game/targets/BoatStates.h"
#include "game/targets/EntityShowData.h"
#include "game/targets/HumanTargetEntity.h"
#include "game/targets/SceneFieldRefs.h"
#include "game/targets/VehiclePathTravel.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Transform.h"
#include "platform/rig/SmoothPath.h"

namespace game {

BoatTarget::BoatTarget(eng::GameObject& owner) : TargetableEntity(owner) {}

BoatTarget::BoatTarget(eng::GameObject& owner, const nlohmann::json& fields, const eng::SceneBuildContext& context)
    : TargetableEntity(owner)
{
    ReadBoatFields(
        eng::ComponentFields(fields, {"m_Outline_SkinRenderer", "m_HitTip", "m_TargetPointArr", "m_ColliderArr"}),
        context);
}

// The states work on this boat, so the machine must not outlive it, even when no hide came first.
BoatTarget::~BoatTarget() { m_Machine.Destroy(); }

void BoatTarget::ReadBoatFields(const eng::ComponentFields& fields, const eng::SceneBuildContext& context)
{
    ReadTargetFields(fields, context);
    m_Seats.SetSeats(FieldObjects(fields, "m_TargetPointArr", context));
    m_ColliderArr = FieldObjects(fields, "m_ColliderArr", context);
}

// Virtual together with StartStateMachine: an override that builds other states must also start
// one of those, as the start here names Boat1IdleState.
void BoatTarget::BuildStates() { m_Machine.BuildStates<Boat1IdleState, Boat1MoveState, Boat1StopState>(); }

void BoatTarget::CreateStateMachine()
{
    BuildStates();
    // The entity id keeps the machine names of boats with the same object name apart: "Boat" with
    // ids 7 and 8 gives "Boat#7" and "Boat#8". The machine starts only if Create succeeds.
    if (m_Machine.Create(gameObject().Name() + "#" + std::to_string(EntityId()), *this)) StartStateMachine();
}

void BoatTarget::StartStateMachine() { m_Machine.Start(typeid(Boat1IdleState)); }

void BoatTarget::DestroyStateMachine() { m_Machine.Destroy(); }

void BoatTarget::OnShow(const std::any& userData)
{
    TargetableEntity::OnShow(userData);
    // Set before the machine is created, so TravelPath() already answers for this show when the
    // first state starts. Without target data it is null.
    m_MovePath = TargetData() != nullptr ? TargetData()->PatrolPath() : nullptr;
    if (const TargetInfo* info = GetTargetInfo()) m_Health = info->Health();
    CreateStateMachine();
    m_Seats.Refill();
    // The hull meets the aim cast, but a shot passes on to what is behind it.
    for (const auto& object : m_ColliderArr)
        if (eng::GameObject* go = object.Get()) go->SetLayer(eng::Layers::kAimCastLayers.front());
}

void BoatTarget::OnHide(bool isShutdown, const std::any& userData)
{
    TargetableEntity::OnHide(isShutdown, userData);
    DestroyStateMachine();
}

void BoatTarget::OnAttached(fw::EntityLogic& childEntity, eng::Transform& parentTransform, const std::any& userData)
{
    TargetableEntity::OnAttached(childEntity, parentTransform, userData);
    SeatRider(childEntity, parentTransform);
}

void BoatTarget::SeatRider(fw::EntityLogic& child, eng::Transform& parentTransform)
{
    // Only men take a seat; another attached entity gets just the base's handling.
    if (dynamic_cast<HumanTargetEntity*>(&child) != nullptr) m_Seats.Seat(child, parentTransform, gameObject().Name());
}

void BoatTarget::TurnAlongPath(const rig::SmoothPath& path, float pathUnits, float frameSeconds)
{
    // Turns from the present rotation towards the path's orientation by a share that depends on
    // the frame time, instead of snapping to it.
    transform().SetRotation(
        TurnTowards(transform().Rotation(), path.EvaluateOrientation(pathUnits), PathTurnFactor(frameSeconds)));
}

}  // namespace game
