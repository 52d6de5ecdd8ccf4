/*
 * Freezes a body group on prepare, then blasts and spins it on trigger.
 */
#include "game/targets/SceneBoatDebris.h"

#include "platform/engine/physics/RigidBody.h"

namespace game {

void SceneBoatDebris::Prepare()
{
    for (eng::RigidBody* body : Bodies()) {
        body->SetKinematic(true);
        body->SetUseGravity(false);
    }
    RecordMissing();
}

void SceneBoatDebris::Trigger()
{
    Throw(FORCE, RADIUS, UPWARD);
    // Throw must come first: a kinematic body takes no torque.
    for (eng::RigidBody* body : Bodies()) {
        body->AddTorque(TORQUE, eng::ForceMode::Force);
    }
}

void SceneBoatDebris::Restore() { PutBack(); }

}  // namespace game
