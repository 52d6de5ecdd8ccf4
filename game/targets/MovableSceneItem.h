#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace eng {
class Collider;
class RigidBody;
}  // namespace eng

namespace game {

// A prop that set pieces switch between standing still and falling under physics: it keeps the
// local pose it stood in, so a restart puts it back.
class MovableSceneItem : public eng::Component {
public:
    static constexpr const char* TypeName = "MovableSceneItem";
    using eng::Component::Component;

    void RecordPose();
    void RestorePose();
    // On: kinematic without gravity; off: under physics with gravity.
    void SetKinematic(bool on);
    void SetColliderEnabled(bool enabled);

    // The object's own body and collider, found on the object when not set.
    eng::RigidBody* Body();
    eng::Collider* GetCollider();

    eng::Vec3 savedLocalPosition{0.0f};
    eng::Quat savedLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    eng::RigidBody* m_Rigidbody = nullptr;
    eng::Collider* m_Collider = nullptr;
};

}  // namespace game
