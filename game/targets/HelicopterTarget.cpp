#include "game/targets/HelicopterTarget.h"

#include <string>

#include "game/targets/HelicopterTargetStates.h"
#include "game/targets/SceneFieldRefs.h"
#include "game/targets/TargetHitPart.h"
#include "game/targets/VehiclePathTravel.h"
#include "platform/engine/Transform.h"
#include "platform/rig/SmoothPath.h"

namespace game {

HelicopterTarget::HelicopterTarget(eng::GameObject& owner) : VehicleTargetEntity(owner) {}

HelicopterTarget::HelicopterTarget(eng::GameObject& owner, const nlohmann::json& fields,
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

HelicopterTarget::~HelicopterTarget() { m_Machine.Destroy(); }

void HelicopterTarget::BuildStates()
{
    m_Machine.BuildStates<HelicopterTargetIdleState, HelicopterTargetFlyState, HelicopterTargetEndState>();
}

void HelicopterTarget::CreateStateMachine()
{
    BuildStates();
    if (m_Machine.Create(gameObject().Name() + "#" + std::to_string(EntityId()), *this)) StartStateMachine();
}

void HelicopterTarget::StartStateMachine() { m_Machine.Start(typeid(HelicopterTargetIdleState)); }

void HelicopterTarget::DestroyStateMachine() { m_Machine.Destroy(); }

void HelicopterTarget::OnShow(const std::any& userData)
{
    VehicleTargetEntity::OnShow(userData);
    SetAnimatorEnabled(true);
    CreateStateMachine();
    if (eng::GameObject* collider = m_ColliderObj.Get()) collider->SetActive(true);
}

void HelicopterTarget::OnHide(bool isShutdown, const std::any& userData)
{
    VehicleTargetEntity::OnHide(isShutdown, userData);
    DestroyStateMachine();
}

void HelicopterTarget::ShowHitPartEffect(TargetHitPart& part)
{
    VehicleTargetEntity::ShowHitPartEffect(part);
    // Even a part that stays shootable loses its marker.
    if (eng::Transform* tip = part.hitTip()) HideHitTip(*tip);
}

void HelicopterTarget::RestoreParts()
{
    VehicleTargetEntity::RestoreParts();
    SetAnimatorEnabled(true);
}

void HelicopterTarget::BreakApart()
{
    if (eng::GameObject* collider = m_ColliderObj.Get()) collider->SetActive(false);
    Pieces().Throw(transform(), BREAK_FORCE, BREAK_RADIUS, BREAK_UPWARD, BREAK_TORQUE);
    Pieces().SetCollidersEnabled(true);
    SetHitPartObjectsActive(false);
    SetAnimatorEnabled(false);
}

void HelicopterTarget::TurnAlongPath(const rig::SmoothPath& path, float pathUnits, float frameSeconds)
{
    const float yaw = eng::EulerFromQuat(path.EvaluateOrientation(pathUnits)).y;
    transform().SetLocalEulerAngles(TurnYawAsVector(transform().LocalEulerAngles(), yaw, PathTurnFactor(frameSeconds)));
}

}  // namespace game
