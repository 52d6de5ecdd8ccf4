#pragma once

namespace eng {

class ComponentRegistry;

// Adds the scene-file types NavSurface and NavAgent (their fields are listed in SceneLoader.h).
void RegisterNavComponents(ComponentRegistry& registry);

}  // namespace eng
