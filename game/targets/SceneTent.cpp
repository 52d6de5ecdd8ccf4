/*
 * Holds movable items still until a body enters the trigger volume, then lets them drop. Prepare
 * records poses, freezes the items and arms the volume; OnOverlapBegin filters overlaps and calls
 * Trigger, which releases the items; Restore returns them to their recorded poses. The flags
 * `entered` and `triggered` limit each arming to one fall.
 */
#include "game/targets/SceneTent.h"

#include "game/targets/MovableSceneItem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/physics/Collider.h"

namespace game {

std::vector<MovableSceneItem*> SceneTent::Items() const
{
    std::vector<MovableSceneItem*> items;
    for (eng::GameObject* object : m_MoveObjItem) {
        if (auto* item = object != nullptr ? object->GetComponent<MovableSceneItem>() : nullptr) items.push_back(item);
    }
    return items;
}

bool SceneTent::IsBodyLayer(int layer)
{
    // Ragdoll bones either way, and the body boxes of targets (a terrorist's among them).
    return layer == eng::Layers::kBoneAnimated || layer == eng::Layers::kBonePhysics ||
           layer == eng::Layers::kTargetBody;
}

void SceneTent::Prepare()
{
    // Outside its wave the tent records nothing and its flags stay as they were.
    if (!IsInWave()) return;
    for (MovableSceneItem* item : Items()) {
        item->RecordPose();
        item->SetKinematic(true);
        item->SetColliderEnabled(false);
    }
    if (TriggerCollider != nullptr) TriggerCollider->SetEnabled(true);
    entered = false;
    triggered = false;
}

void SceneTent::Trigger()
{
    // Trigger can also be called directly, without an overlap; `triggered` keeps the items from
    // being released twice.
    if (!IsInWave() || triggered) return;
    triggered = true;
    for (MovableSceneItem* item : Items()) {
        item->SetKinematic(false);
        item->SetColliderEnabled(true);
    }
}

void SceneTent::Restore()
{
    // Unlike Prepare and Trigger, this runs in any wave, and it leaves both flags for Prepare to
    // reset.
    for (MovableSceneItem* item : Items()) {
        item->RestorePose();
        item->SetKinematic(true);
        item->SetColliderEnabled(false);
    }
}

void SceneTent::OnOverlapBegin(const eng::Overlap& overlap)
{
    if (entered) return;
    // Only the tent's own volume counts, not other colliders the object may carry.
    if (TriggerCollider != nullptr && overlap.Self.Get() != TriggerCollider) return;
    const eng::Collider* other = overlap.Other.Get();
    if (other == nullptr || !IsBodyLayer(other->gameObject().Layer())) return;
    entered = true;
    if (TriggerCollider != nullptr) TriggerCollider->SetEnabled(false);
    Trigger();
}

}  // namespace game
