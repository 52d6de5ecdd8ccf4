#pragma once
#include <functional>

#include <glm/glm.hpp>

namespace game {

// The flight of one launch, shared by all its coins. Start is a local point under the coin layer,
// Target a screen point used as a world point: the coin layer's two spaces are the same.
struct FlyTweenData {
    glm::vec3 Start{0.0f};
    glm::vec3 Target{0.0f};
    // Largest burst distance, and the flight speed in pixels per second.
    float Spread = 0.0f;
    float Speed = 0.0f;
    // Once per coin that lands.
    std::function<void()> OnArrive;
    // Once per coin hidden before it landed (its flight stopped, its object gone).
    std::function<void()> OnLost;
};

}  // namespace game
