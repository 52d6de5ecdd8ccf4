#pragma once
// The kinds of level scene. Each member's name also names its level-layout asset, so the names
// are part of the asset layout and must not be changed on their own.
#include <array>
#include <string_view>
#include <utility>

namespace game {

enum class SceneKind : int {
    None = 0,  // no asset
    Desert = 100,
    Island = 200,
    Snow = 300,
    Valley = 400,
    Desert_Night = 500,
    Island_Night = 600,
    Snow_Night = 700,
    Valley_Night = 800,
};

// Every kind that has a layout asset, in ascending value order, with its member name.
inline constexpr std::array<std::pair<SceneKind, std::string_view>, 8> SCENE_KINDS_WITH_LAYOUT = {{
    {SceneKind::Desert, "Desert"},
    {SceneKind::Island, "Island"},
    {SceneKind::Snow, "Snow"},
    {SceneKind::Valley, "Valley"},
    {SceneKind::Desert_Night, "Desert_Night"},
    {SceneKind::Island_Night, "Island_Night"},
    {SceneKind::Snow_Night, "Snow_Night"},
    {SceneKind::Valley_Night, "Valley_Night"},
}};

// The member name; "None" for None and for values that name no member.
constexpr std::string_view SceneKindName(SceneKind kind)
{
    for (const auto& [member, name] : SCENE_KINDS_WITH_LAYOUT) {
        if (member == kind) return name;
    }
    return "None";
}

}  // namespace game
