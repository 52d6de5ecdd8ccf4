#pragma once

namespace eng {

class ComponentRegistry;

// Registers the engine's own component types under the names scene and prefab files write (the
// list and their fields are in SceneLoader.h). Every SceneManager's registry starts with them.
void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace eng
