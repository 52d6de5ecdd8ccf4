/*
 * Holds a load up until the target dies, then drops it and kills the men it lands on. OnShow
 * restores the hanging state and registers a death handler that leads to OnDrop, which swaps the
 * colliders and gives the load to physics. Hits reported through OnCargoHit are recorded in
 * m_Crushed, the set that HasCrushed reads and the next show empties.
 */
#include "game/targets/CargoTarget.h"

#include "game/data/progress/DataManagers.h"
#include "game/models/DataTarget.h"
#include "game/targets/CargoAnimator.h"
#include "game/targets/HumanTargetEntity.h"
#include "game/targets/SceneFieldRefs.h"
#include "game/targets/TargetEffects.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/RigidBody.h"

namespace game {

namespace {

// Looks the component up at each call, so callers get null both when the object is gone and when
// it lacks a T, and must test for it.
template <class T>
T* On(const eng::WeakRef<eng::GameObject>& object)
{
    eng::GameObject* go = object.Get();
    return go != nullptr ? go->GetComponent<T>() : nullptr;
}

}  // namespace

CargoTarget::CargoTarget(eng::GameObject& owner) : TargetableEntity(owner) {}

CargoTarget::CargoTarget(eng::GameObject& owner, const nlohmann::json& fields, const eng::SceneBuildContext& context)
    : TargetableEntity(owner)
{
    const eng::ComponentFields f(fields, {"m_Outline_SkinRenderer", "m_HitTip", "m_SelfBox", "m_Anim", "m_RigCargo",
                                          "m_BoxCargo", "m_TransCargo"});
    ReadTargetFields(f, context);
    m_SelfBox = FieldObject(f, "m_SelfBox", context);
    m_Anim = FieldObject(f, "m_Anim", context);
    m_RigCargo = FieldObject(f, "m_RigCargo", context);
    m_BoxCargo = FieldObject(f, "m_BoxCargo", context);
    m_TransCargo = FieldObject(f, "m_TransCargo", context);
}

eng::Collider* CargoTarget::SelfBox() const { return On<eng::Collider>(m_SelfBox); }
eng::Collider* CargoTarget::BoxCargo() const { return On<eng::Collider>(m_BoxCargo); }
eng::RigidBody* CargoTarget::RigCargo() const { return On<eng::RigidBody>(m_RigCargo); }
eng::Animator* CargoTarget::Anim() const { return On<eng::Animator>(m_Anim); }

bool CargoTarget::RegisterHitPart(TargetHitPart* /*part*/) { return true; }

void CargoTarget::OnShow(const std::any& userData)
{
    TargetableEntity::OnShow(userData);
    // Without target info the health stays as the base's show left it.
    if (const TargetInfo* info = GetTargetInfo()) m_Health = info->Health();
    m_Crushed.clear();
    m_HasDropped = false;
    AddDeathHandler([this](TargetableEntity&) { OnDrop(); });
    if (eng::GameObject* cargo = m_TransCargo.Get()) {
        // The hanging load is cast against like a hull, never taken for a target itself.
        cargo->SetLayer(eng::Layers::kHull);
        // An earlier drop may have left the load anywhere, so it goes back to its parent's origin,
        // unrotated and at unit scale.
        cargo->transform().SetLocalPosition(eng::Vec3(0.0f));
        cargo->transform().SetLocalRotation(eng::Quat(1.0f, 0.0f, 0.0f, 0.0f));
        cargo->transform().SetLocalScale(eng::Vec3(1.0f));
    }
    // The reverse of OnDrop: the hit box is on, the load's own box is off, and a kinematic body
    // without gravity stays where it hangs.
    if (eng::Collider* self = SelfBox()) self->SetEnabled(true);
    if (eng::Collider* box = BoxCargo()) box->SetEnabled(false);
    if (eng::RigidBody* body = RigCargo()) {
        body->SetKinematic(true);
        body->SetUseGravity(false);
    }
}

void CargoTarget::OnDrop()
{
    // OnDrop is public as well as the death handler's body; the flag keeps a second call in the
    // same show from pushing the load again.
    if (m_HasDropped) return;
    m_HasDropped = true;
    if (eng::Collider* self = SelfBox()) self->SetEnabled(false);
    if (eng::Animator* anim = Anim()) anim->SetTrigger(CargoAnimator::Release);
    if (eng::Collider* box = BoxCargo()) box->SetEnabled(true);
    if (eng::RigidBody* body = RigCargo()) {
        // The body must stop being kinematic before the push, since forces do not move a kinematic
        // body.
        body->SetKinematic(false);
        body->SetUseGravity(true);
        body->AddForce(eng::Vec3(0.0f, -DROP_FORCE, 0.0f), eng::ForceMode::Force);
    }
}

bool CargoTarget::HasCrushed(const HumanTargetEntity& human) const
{
    return m_Crushed.contains(human.gameObject().InstanceId());
}

void CargoTarget::OnCargoHit(HumanTargetEntity& human)
{
    // A man the load rests on touches it again and again: he is crushed once a drop.
    if (!m_Crushed.insert(human.gameObject().InstanceId()).second) return;
    const TargetInfo* info = GetTargetInfo();
    // Without target info the kill is still made, with a damage of 0. The scene effect below runs
    // even when there is no DataTarget.
    if (DataTarget* targets = GetDataManager<DataTarget>())
        targets->InterActiveKill(human, info != nullptr ? info->BlastDamage() : 0.0f);
    TargetEffects::ExcuteScene();
}

}  // namespace game
