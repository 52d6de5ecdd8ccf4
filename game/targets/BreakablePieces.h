#pragma once
// The loose pieces of a target that fly apart when it blows up: their bodies, their colliders and
// the point the push comes from. The poses the pieces stand in at a show are kept by the instance id
// of each piece's object, so the hide can put them back.
#include <map>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/WeakRef.h"

namespace eng {
class Collider;
class ComponentFields;
class GameObject;
class RigidBody;
class SceneBuildContext;
class Transform;
}  // namespace eng

namespace game {

class BreakablePieces {
public:
    // "m_RigBody" (objects carrying a RigidBody), "m_BodyCollider" (objects carrying a collider),
    // "m_ForcePos" (an object).
    void Read(const eng::ComponentFields& fields, const eng::SceneBuildContext& context);
    void SetPieces(std::vector<eng::GameObject*> bodies, std::vector<eng::GameObject*> colliders,
                   eng::GameObject* forcePoint);

    // As far as the objects still carry the components.
    std::vector<eng::RigidBody*> Bodies() const;
    std::vector<eng::Collider*> Colliders() const;
    // The force point's position, else the owner's.
    eng::Vec3 ForcePosition(const eng::Transform& owner) const;

    // Both pose tables emptied, then each piece's local pose recorded (a piece listed twice keeps
    // its first record).
    void Record();
    // On: kinematic without gravity; off: under physics with gravity.
    void SetKinematic(bool kinematic);
    // Kinematic without gravity, back at the recorded poses.
    void PutBack();
    void SetCollidersEnabled(bool enabled);
    // Every piece under physics with gravity, the push and the spin added once in plain force mode.
    void Throw(const eng::Transform& owner, float force, float radius, float upward, const eng::Vec3& torque);

    const std::map<int, eng::Vec3>& RestPositions() const { return m_RestPositions; }

private:
    std::vector<eng::WeakRef<eng::GameObject>> m_RigBody;
    std::vector<eng::WeakRef<eng::GameObject>> m_BodyCollider;
    eng::WeakRef<eng::GameObject> m_ForcePos;
    std::map<int, eng::Vec3> m_RestPositions;
    std::map<int, eng::Vec3> m_RestAngles;
};

}  // namespace game
