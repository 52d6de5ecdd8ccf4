#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/Sprite.h"

namespace ui {

// The sprites of the asset root by name: ui/sprites/<name>.png (or sprites/<name>.png) gives the
// native size (read from the picture's header, so headless runs know it too), and an optional
// <name>.json beside it
// the borders a sliced or tiled image keeps:
//   { "border": [left, bottom, right, top] }   pixels of the picture, each >= 0
// A missing picture gives a sprite of unknown size (zero); an unreadable sidecar is logged and
// gives no borders. Read once per name.
class SpriteLibrary {
public:
    explicit SpriteLibrary(std::filesystem::path assetRoot);

    const Sprite& Find(std::string_view name);

    // Width and height from a PNG's first bytes (its signature and header chunk); zero when they
    // are not a PNG's or name a size no PNG has (0, or above 2^31 - 1).
    static glm::vec2 PngSize(std::string_view head);
    // The borders of a sidecar's text, or nothing when it is not the form above (or a border
    // does not fit a float).
    static std::optional<glm::vec4> ParseBorder(std::string_view json);

private:
    std::filesystem::path m_Root;
    std::map<std::string, Sprite, std::less<>> m_Sprites;
};

}  // namespace ui
