#pragma once
#include <string>

#include <glm/glm.hpp>

namespace ui {

// A sprite as the UI knows it: the asset name the renderer draws and its native size in pixels
// (zero when unknown; Image::SetNativeSize then leaves the size alone).
struct Sprite {
    std::string Name;
    glm::vec2 Size{0.0f};

    bool Empty() const { return Name.empty(); }
    friend bool operator==(const Sprite&, const Sprite&) = default;
};

}  // namespace ui
