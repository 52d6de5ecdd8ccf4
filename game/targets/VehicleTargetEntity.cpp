/*
 * Prepares a path-travelling machine for each show and seats its human riders. The fields supply
 * the seats once, while OnShow takes the path from the current show data and frees all seats
 * again, so riders must be attached after it. The base class runs first in each override.
 */
#include "game/targets/VehicleTargetEntity.h"

#include "game/targets/EntityShowData.h"
#include "game/targets/HumanTargetEntity.h"
#include "game/targets/SceneFieldRefs.h"
#include "platform/engine/Animator.h"
#include "platform/rig/SmoothPath.h"

namespace game {

void VehicleTargetEntity::ReadVehicleFields(const eng::ComponentFields& fields, const eng::SceneBuildContext& context)
{
    ReadMultiHitFields(fields, context);
    m_Seats.SetSeats(FieldObjects(fields, "m_TargetPointArr", context));
}

void VehicleTargetEntity::OnInit(const std::any& userData)
{
    MultiHitTargetEntity::OnInit(userData);
    // Held as a weak reference, so each use tests it for null.
    m_Animator = gameObject().GetComponentInChildren<eng::Animator>();
}

void VehicleTargetEntity::OnShow(const std::any& userData)
{
    MultiHitTargetEntity::OnShow(userData);
    // Set again on each show, so a path from an earlier show does not carry over.
    m_VehiclePath = TargetData() != nullptr ? TargetData()->PatrolPath() : nullptr;
    // Shown outside the entity component the init has not run.
    if (m_Animator.Get() == nullptr) m_Animator = gameObject().GetComponentInChildren<eng::Animator>();
    m_Seats.Refill();
}

void VehicleTargetEntity::Pause()
{
    MultiHitTargetEntity::Pause();
    // Speed 0 holds the current pose while the animator stays enabled.
    if (eng::Animator* animator = GetAnimator()) animator->SetSpeed(0.0f);
}

void VehicleTargetEntity::Resume()
{
    MultiHitTargetEntity::Resume();
    // Playback returns to 1, whatever the speed was before the pause.
    if (eng::Animator* animator = GetAnimator()) animator->SetSpeed(1.0f);
}

void VehicleTargetEntity::SetAnimatorEnabled(bool enabled)
{
    if (eng::Animator* animator = GetAnimator()) animator->SetEnabled(enabled);
}

void VehicleTargetEntity::OnAttached(fw::EntityLogic& childEntity, eng::Transform& parentTransform,
                                     const std::any& userData)
{
    MultiHitTargetEntity::OnAttached(childEntity, parentTransform, userData);
    SeatRider(childEntity, parentTransform);
}

void VehicleTargetEntity::SeatRider(fw::EntityLogic& child, eng::Transform& parentTransform)
{
    // The result is not needed: a rider without a seat still stays attached.
    if (dynamic_cast<HumanTargetEntity*>(&child) != nullptr) m_Seats.Seat(child, parentTransform, gameObject().Name());
}

}  // namespace game
