#pragma once

namespace eng {
class ComponentRegistry;
}

namespace game {

// Makes the level scenes' set pieces, their items and the authoring markers known to the scene
// builder under their type names.
void RegisterSetPieceComponents(eng::ComponentRegistry& registry);

}  // namespace game
