#pragma once

namespace eng {
class ComponentRegistry;
}

namespace game {

// Makes the level scenes' set pieces, their items and the authoring markers, and the logics of the
// machine targets (drums, bombs, cargo, coin boxes, vehicles, boats, drones, the carrier), known to
// the scene builder under their type names.
void RegisterMachineComponents(eng::ComponentRegistry& registry);

}  // namespace game
