/*
 * Passes the contacts of a falling load on to its cargo target when they hit a man. A contact
 * leads to Strike, which filters by layer, finds the man the bone belongs to, drops him into
 * ragdoll and reports him.
 */
#include "game/targets/CargoBody.h"

#include "game/targets/CargoTarget.h"
#include "game/targets/HumanTargetEntity.h"
#include "game/targets/SceneFieldRefs.h"
#include "platform/engine/Layers.h"
#include "platform/engine/physics/Collider.h"

namespace game {

CargoBody::CargoBody(eng::GameObject& owner) : eng::Behaviour(owner) {}

CargoBody::CargoBody(eng::GameObject& owner, const nlohmann::json& fields, const eng::SceneBuildContext& context)
    : eng::Behaviour(owner)
{
    const eng::ComponentFields f(fields, {"m_PerentTarget"});
    m_PerentTarget = FieldObject(f, "m_PerentTarget", context);
}

CargoTarget* CargoBody::PerentTarget() const
{
    eng::GameObject* go = m_PerentTarget.Get();
    // Looked up at each call; null when the object is unset or gone, or carries no CargoTarget.
    return go != nullptr ? go->GetComponent<CargoTarget>() : nullptr;
}

void CargoBody::OnContactBegin(const eng::Collision& collision)
{
    if (eng::Collider* other = collision.Other.Get()) Strike(other->gameObject());
}

void CargoBody::Strike(eng::GameObject& other)
{
    // Only a man's bones count: the ground, vehicles and props do nothing.
    const int layer = other.Layer();
    if (layer != eng::Layers::kBoneAnimated && layer != eng::Layers::kBonePhysics) return;
    // The contact is with a single bone, so the man is searched for upwards through its parents.
    auto* human = other.GetComponentInParent<HumanTargetEntity>();
    CargoTarget* target = PerentTarget();
    // One man can touch the load with several bones; once the target has him as crushed, further
    // contacts do nothing.
    if (human == nullptr || target == nullptr || target->HasCrushed(*human)) return;
    human->RagdollNow();
    target->OnCargoHit(*human);
}

}  // namespace game
