#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine/Layers.h"
#include "platform/engine/Math.h"

namespace eng {

// One object of a scene or prefab file, as read: plain data, built into game objects later.
struct SceneNode {
    // A component entry: its registered type name and every other key of its JSON object.
    struct Component {
        std::string type;
        nlohmann::json fields = nlohmann::json::object();
        friend bool operator==(const Component&, const Component&) = default;
    };

    std::string name;
    bool active = true;
    int layer = Layers::kDefault;
    std::string tag{Layers::kTagUntagged};
    Vec3 position{0.0f};
    Vec3 rotation{0.0f};  // local Euler degrees, as written
    Vec3 scale{1.0f};
    std::vector<Component> components;
    std::vector<SceneNode> children;

    friend bool operator==(const SceneNode&, const SceneNode&) = default;
};

}  // namespace eng
