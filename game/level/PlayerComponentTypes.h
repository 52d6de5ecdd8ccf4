#pragma once
// The component types of the player, the kill-cam, the shadows, the image effects and the scene's
// render markers and authoring holders, by the names their prefabs and scenes write.
namespace eng {
class ComponentRegistry;
}

namespace game {

class PlayerComponentTypes {
public:
    PlayerComponentTypes() = delete;
    static void Register(eng::ComponentRegistry& registry);
};

}  // namespace game
