#include "game/targets/MovingCarTarget.h"

#include <string>

#include "game/targets/CarAnimator.h"
#include "game/targets/MovingCarStates.h"
#include "game/targets/SceneFieldRefs.h"
#include "game/targets/VehiclePathTravel.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Transform.h"
#include "platform/rig/SmoothPath.h"

namespace game {

MovingCarTarget::MovingCarTarget(eng::GameObject& owner) : VehicleTargetEntity(owner) {}

MovingCarTarget::MovingCarTarget(eng::GameObject& owner, const nlohmann::json& fields,
                                 const eng::SceneBuildContext& context)
    : VehicleTargetEntity(owner)
{
    const eng::ComponentFields f(
        fields, {"m_Outline_SkinRenderer", "m_HitTip", "m_ExplodeEffect", "m_IsNeedExplode", "m_HitEffect",
                 "m_HitBodyScript", "m_isSameHitBody", "m_HitTimesExplode", "m_RigBody", "m_BodyCollider", "m_ForcePos",
                 "m_TargetPointArr", "m_ColliderObj"});
    ReadVehicleFields(f, context);
    m_ColliderObj = FieldObject(f, "m_ColliderObj", context);
}

MovingCarTarget::~MovingCarTarget() { m_Machine.Destroy(); }

void MovingCarTarget::BuildStates() { m_Machine.BuildStates<MoveCarIdleState, MoveCarDriveState, MoveCarStopState>(); }

void MovingCarTarget::CreateStateMachine()
{
    BuildStates();
    // The object's name and the show's serial id: every machine has a name of its own.
    if (m_Machine.Create(gameObject().Name() + "#" + std::to_string(EntityId()), *this)) StartStateMachine();
}

void MovingCarTarget::StartStateMachine() { m_Machine.Start(typeid(MoveCarIdleState)); }

void MovingCarTarget::DestroyStateMachine() { m_Machine.Destroy(); }

void MovingCarTarget::OnShow(const std::any& userData)
{
    VehicleTargetEntity::OnShow(userData);
    // One registered part kills, whatever the asset says.
    m_HitTimesExplode = 1;
    SetAnimatorEnabled(true);
    CreateStateMachine();
    if (eng::GameObject* collider = m_ColliderObj.Get()) collider->SetActive(true);
}

void MovingCarTarget::OnHide(bool isShutdown, const std::any& userData)
{
    VehicleTargetEntity::OnHide(isShutdown, userData);
    DestroyStateMachine();
}

void MovingCarTarget::RecordParts()
{
    VehicleTargetEntity::RecordParts();
    Pieces().SetKinematic(true);
}

void MovingCarTarget::RestoreParts()
{
    VehicleTargetEntity::RestoreParts();
    SetAnimatorEnabled(true);
}

void MovingCarTarget::BreakApart()
{
    SetAnimatorEnabled(false);
    if (eng::GameObject* collider = m_ColliderObj.Get()) collider->SetActive(false);
    Pieces().Throw(transform(), BREAK_FORCE, BREAK_RADIUS, BREAK_UPWARD, BREAK_TORQUE);
    Pieces().SetCollidersEnabled(true);
    SetHitPartObjectsActive(false);
}

void MovingCarTarget::BeginTravel()
{
    if (eng::Animator* animator = GetAnimator()) animator->SetBool(CarAnimator::Drive, true);
}

void MovingCarTarget::EndTravel()
{
    if (eng::Animator* animator = GetAnimator()) animator->SetBool(CarAnimator::Drive, false);
}

void MovingCarTarget::TurnAlongPath(const rig::SmoothPath& path, float pathUnits, float frameSeconds)
{
    transform().SetRotation(
        TurnTowards(transform().Rotation(), path.EvaluateOrientation(pathUnits), PathTurnFactor(frameSeconds)));
}

}  // namespace game
