#pragma once
#include <optional>
#include <string_view>

namespace game {

// Which parts of an outline and of the model's silhouette are drawn.
enum class OutlineMode : int {
    OutlineAll = 0,
    OutlineVisible = 1,
    OutlineHidden = 2,
    OutlineAndSilhouette = 3,
    SilhouetteOnly = 4,
};

// By member name or value.
std::optional<OutlineMode> ParseOutlineMode(std::string_view text);

}  // namespace game
