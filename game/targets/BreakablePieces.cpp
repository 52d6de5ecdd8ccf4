/*
 * Keeps a target's loose pieces in place, throws them apart and puts them back. The order is
 * Record while the pieces stand at rest, Throw at the explosion, PutBack before the next use. The
 * objects are held weakly and their components looked up at each call, so pieces that are gone
 * drop out. Colliders are switched apart from the bodies.
 */
#include "game/targets/BreakablePieces.h"

#include "game/targets/SceneFieldRefs.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/RigidBody.h"

namespace game {

void BreakablePieces::Read(const eng::ComponentFields& fields, const eng::SceneBuildContext& context)
{
    m_RigBody = FieldObjects(fields, "m_RigBody", context);
    m_BodyCollider = FieldObjects(fields, "m_BodyCollider", context);
    m_ForcePos = FieldObject(fields, "m_ForcePos", context);
}

void BreakablePieces::SetPieces(std::vector<eng::GameObject*> bodies, std::vector<eng::GameObject*> colliders,
                                eng::GameObject* forcePoint)
{
    m_RigBody.assign(bodies.begin(), bodies.end());
    m_BodyCollider.assign(colliders.begin(), colliders.end());
    m_ForcePos = forcePoint;
}

std::vector<eng::RigidBody*> BreakablePieces::Bodies() const { return ComponentsOf<eng::RigidBody>(m_RigBody); }

std::vector<eng::Collider*> BreakablePieces::Colliders() const { return ComponentsOf<eng::Collider>(m_BodyCollider); }

eng::Vec3 BreakablePieces::ForcePosition(const eng::Transform& owner) const
{
    const eng::GameObject* force = m_ForcePos.Get();
    return force != nullptr ? force->transform().Position() : owner.Position();
}

void BreakablePieces::Record()
{
    // Emptied first, so no pose from an earlier show is left for a piece that is no longer listed.
    m_RestPositions.clear();
    m_RestAngles.clear();
    for (eng::RigidBody* body : Bodies()) {
        const int id = body->gameObject().InstanceId();
        if (m_RestPositions.contains(id)) continue;
        // Local poses follow the parent: a piece recorded at local x 1 under an unturned, unscaled
        // parent at x 10 returns to x 51 if the parent has moved to 50.
        m_RestPositions[id] = body->transform().LocalPosition();
        m_RestAngles[id] = body->transform().LocalEulerAngles();
    }
}

void BreakablePieces::SetKinematic(bool kinematic)
{
    for (eng::RigidBody* body : Bodies()) {
        body->SetKinematic(kinematic);
        body->SetUseGravity(!kinematic);
    }
}

void BreakablePieces::PutBack()
{
    // Physics lets go of the pieces before they are placed, or gravity and leftover motion could
    // carry them off again.
    SetKinematic(true);
    for (eng::RigidBody* body : Bodies()) {
        const int id = body->gameObject().InstanceId();
        const auto position = m_RestPositions.find(id);
        // A piece without a record stays where it is, though already kinematic.
        if (position == m_RestPositions.end()) continue;
        body->transform().SetLocalPosition(position->second);
        // Record fills both tables under the same id, so a position found means the angles are
        // there too.
        body->transform().SetLocalEulerAngles(m_RestAngles[id]);
    }
}

void BreakablePieces::SetCollidersEnabled(bool enabled)
{
    // PutBack does not touch the colliders; a caller that switched them must switch them back
    // itself.
    for (eng::Collider* collider : Colliders()) collider->SetEnabled(enabled);
}

void BreakablePieces::Throw(const eng::Transform& owner, float force, float radius, float upward,
                            const eng::Vec3& torque)
{
    // Taken once before the loop, so all pieces are pushed from the same point.
    const eng::Vec3 origin = ForcePosition(owner);
    for (eng::RigidBody* body : Bodies()) {
        // Must come before the push, as a kinematic body does not react to forces. A body listed
        // twice would be pushed twice.
        body->SetKinematic(false);
        body->SetUseGravity(true);
        body->AddBlastForce(force, origin, radius, upward, eng::ForceMode::Force);
        if (torque != eng::Vec3(0.0f)) body->AddTorque(torque, eng::ForceMode::Force);
    }
}

}  // namespace game
