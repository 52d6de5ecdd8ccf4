#pragma once

namespace eng {
class ComponentRegistry;
}

namespace game {

// The target layer's component types, under the names the entity prefabs write.
void RegisterTargetComponents(eng::ComponentRegistry& registry);

}  // namespace game
