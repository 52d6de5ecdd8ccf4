#pragma once

namespace eng {

class ComponentRegistry;

// Adds the scene-file types BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, RigidBody
// and Joint (their fields are listed in SceneLoader.h).
void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace eng
