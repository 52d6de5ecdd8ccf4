#pragma once
namespace eng {
class ComponentRegistry;
}

namespace game {

// The game's component types that scenes and prefabs are built from, beside the engine's own
// (which the scene manager registers): the level's layout holder, lighting and camera rig, the
// bullets, the player, the targets and machines with their ragdolls and rig, and the gun models.
void RegisterSceneComponentTypes(eng::ComponentRegistry& registry);

}  // namespace game
