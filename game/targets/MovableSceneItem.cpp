/*
 * Keeps a prop's local pose and switches its rigid body and collider, both looked up on its own
 * object when first needed. RecordPose has to run before RestorePose, which otherwise puts the
 * prop at the local origin, unrotated.
 */
#include "game/targets/MovableSceneItem.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/RigidBody.h"

namespace game {

void MovableSceneItem::RecordPose()
{
    savedLocalPosition = transform().LocalPosition();
    savedLocalRotation = transform().LocalRotation();
}

void MovableSceneItem::RestorePose()
{
    transform().SetLocalPosition(savedLocalPosition);
    transform().SetLocalRotation(savedLocalRotation);
}

void MovableSceneItem::SetKinematic(bool on)
{
    // An object without a body is left as it is.
    if (eng::RigidBody* body = Body()) {
        body->SetKinematic(on);
        body->SetUseGravity(!on);
    }
}

void MovableSceneItem::SetColliderEnabled(bool enabled)
{
    if (eng::Collider* collider = GetCollider()) collider->SetEnabled(enabled);
}

eng::RigidBody* MovableSceneItem::Body()
{
    // A failed lookup is not remembered, so the next call searches again.
    if (m_Rigidbody == nullptr) m_Rigidbody = gameObject().GetComponent<eng::RigidBody>();
    return m_Rigidbody;
}

eng::Collider* MovableSceneItem::GetCollider()
{
    if (m_Collider == nullptr) m_Collider = gameObject().GetComponent<eng::Collider>();
    return m_Collider;
}

}  // namespace game
