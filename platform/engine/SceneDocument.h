#pragma once
#include <string>
#include <vector>

#include "platform/engine/SceneNode.h"

namespace eng {

// A whole scene or prefab file: its root objects in file order. A prefab has exactly one.
struct SceneDocument {
    std::string Source;  // the asset name it came from, for messages
    std::vector<SceneNode> Objects;
};

}  // namespace eng
