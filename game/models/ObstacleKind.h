#pragma once
#include <optional>
#include <string_view>

namespace game {

// The material of scenery a bullet hits.
enum class ObstacleKind : int { None = 0, Wood = 1, Stone = 2, Iron = 3, Water = 4 };

// The kind of this exact name, as the hit-effect rows name it.
inline std::optional<ObstacleKind> ObstacleKindFromName(std::string_view name)
{
    if (name == "None") return ObstacleKind::None;
    if (name == "Wood") return ObstacleKind::Wood;
    if (name == "Stone") return ObstacleKind::Stone;
    if (name == "Iron") return ObstacleKind::Iron;
    if (name == "Water") return ObstacleKind::Water;
    return std::nullopt;
}

}  // namespace game
