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
        std::string Type;
        nlohmann::json Fields = nlohmann::json::object();
        friend bool operator==(const Component&, const Component&) = default;
    };

    std::string Name;
    bool Active = true;
    int Layer = Layers::kDefault;
    std::string Tag{Layers::kTagUntagged};
    Vec3 Position{0.0f};
    Vec3 Rotation{0.0f};  // local Euler degrees, as written
    Vec3 Scale{1.0f};
    std::vector<Component> Components;
    std::vector<SceneNode> Children;
    std::string Model;  // asset name of a model whose nodes become children first; empty: none

    friend bool operator==(const SceneNode&, const SceneNode&) = default;
};

}  // namespace eng
