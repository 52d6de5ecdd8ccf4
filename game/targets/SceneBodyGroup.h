#pragma once
#include <map>
#include <vector>

#include "game/targets/SceneSetPiece.h"
#include "platform/engine/Math.h"

namespace eng {
class GameObject;
class RigidBody;
}  // namespace eng

namespace game {

// Loose bodies of the scene that an explosion anywhere in the level throws, whatever their wave.
// Their rest poses are kept by the instance id of each body's object.
class SceneBodyGroup : public SceneSetPiece {
public:
    using SceneSetPiece::SceneSetPiece;

    // The objects of the bodies (their RigidBody is looked up when used, as scene files add the
    // components of an object's children after its own).
    std::vector<eng::GameObject*> m_RagArr;
    std::vector<eng::GameObject*> m_BoxContainArr;
    eng::GameObject* m_OriginForcePoint = nullptr;

    const std::map<int, eng::Vec3>& PositionRecords() const { return positionRecords; }

protected:
    std::vector<eng::RigidBody*> Bodies() const;
    // Records each body's local pose unless it has one already.
    void RecordMissing();
    // Every body kinematic without gravity, back at its record (a body without one stays put).
    void PutBack();
    // Every body under physics with gravity and a blast from the force point.
    void Throw(float force, float radius, float upwardModifier);
    eng::Vec3 ForceOrigin() const;

    std::map<int, eng::Vec3> positionRecords;
    std::map<int, eng::Vec3> angleRecords;
};

}  // namespace game
