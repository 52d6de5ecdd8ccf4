#pragma once
#include <string>

#include <glm/glm.hpp>

namespace ui {

// A sprite as the UI knows it: the asset name the renderer draws, its native size in pixels
// (zero when unknown; Image::SetNativeSize then leaves the size alone) and the borders a sliced or
// tiled image keeps at their native size (left, bottom, right, top, in the picture's pixels).
struct Sprite {
    std::string Name;
    glm::vec2 Size{0.0f};
    glm::vec4 Border{0.0f};

    bool Empty() const { return Name.empty(); }
    friend bool operator==(const Sprite&, const Sprite&) = default;
};

}  // namespace ui
