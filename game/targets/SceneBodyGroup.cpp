/*
 * Shares freezing, throwing and pose recording among groups of rigid bodies. Derived pieces record
 * poses on prepare, throw on trigger and put back on restore; two maps keyed by instance id link
 * these steps. RecordMissing must run before the bodies move, since PutBack can only return them
 * to what it stored.
 */
#include "game/targets/SceneBodyGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/RigidBody.h"

namespace game {

std::vector<eng::RigidBody*> SceneBodyGroup::Bodies() const
{
    std::vector<eng::RigidBody*> bodies;
    for (eng::GameObject* object : m_RagArr) {
        // Null entries and objects without a RigidBody drop out, so callers need no null checks.
        if (eng::RigidBody* body = object != nullptr ? object->GetComponent<eng::RigidBody>() : nullptr)
            bodies.push_back(body);
    }
    return bodies;
}

void SceneBodyGroup::RecordMissing()
{
    for (eng::RigidBody* body : Bodies()) {
        const int id = body->gameObject().InstanceId();
        // Skipping known ids keeps a displaced body from overwriting its rest pose on a later
        // prepare.
        if (positionRecords.contains(id)) continue;
        positionRecords[id] = body->transform().LocalPosition();
        angleRecords[id] = body->transform().LocalEulerAngles();
    }
}

void SceneBodyGroup::PutBack()
{
    for (eng::RigidBody* body : Bodies()) {
        body->SetKinematic(true);
        body->SetUseGravity(false);
        const int id = body->gameObject().InstanceId();
        const auto position = positionRecords.find(id);
        if (position == positionRecords.end()) continue;
        body->transform().SetLocalPosition(position->second);
        // RecordMissing writes both maps together, so an id found in positionRecords has its
        // angles too.
        body->transform().SetLocalEulerAngles(angleRecords[id]);
    }
}

void SceneBodyGroup::Throw(float force, float radius, float upwardModifier)
{
    const eng::Vec3 origin = ForceOrigin();
    for (eng::RigidBody* body : Bodies()) {
        body->SetKinematic(false);
        body->SetUseGravity(true);
        body->AddBlastForce(force, origin, radius, upwardModifier, eng::ForceMode::Force);
    }
}

eng::Vec3 SceneBodyGroup::ForceOrigin() const
{
    return m_OriginForcePoint != nullptr ? m_OriginForcePoint->transform().Position() : transform().Position();
}

}  // namespace game
