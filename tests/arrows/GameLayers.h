#pragma once
// The game's layers, which both arrow checks judge by: the include lines and the archives' symbols.
#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace arrows {

// The game's folders from the bottom up. A folder includes its own layer and the layers below;
// the folders of one layer call each other through their contracts.
inline const std::vector<std::vector<std::string>>& GameLayers()
{
    static const std::vector<std::vector<std::string>> layers{
        {"game/core"},          {"game/events"},    {"game/data/tables"},
        {"game/data/progress"}, {"game/services"},  {"game/frame/widgets", "game/frame/ui"},
        {"game/models"},        {"game/targets"},   {"game/level"},
        {"game/ui/menu"},       {"game/ui/battle"}, {"game/procedures"},
    };
    return layers;
}

// The folder an include path or file belongs to: "platform/engine", "game/frame/ui", "game/models".
inline std::optional<std::string> FolderOf(const std::string& path)
{
    std::vector<std::string> parts;
    std::stringstream in(path);
    for (std::string part; std::getline(in, part, '/');) parts.push_back(part);
    if (parts.size() < 2) return std::nullopt;
    if (parts[0] == "platform") return parts[0] + "/" + parts[1];
    if (parts[0] != "game") return std::nullopt;
    const bool split = parts[1] == "frame" || parts[1] == "data" || parts[1] == "ui";
    if (split && parts.size() >= 3) return parts[0] + "/" + parts[1] + "/" + parts[2];
    return parts[0] + "/" + parts[1];
}

inline std::optional<std::size_t> LayerOf(const std::string& folder)
{
    const auto& layers = GameLayers();
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (std::find(layers[i].begin(), layers[i].end(), folder) != layers[i].end()) return i;
    }
    return std::nullopt;
}

}  // namespace arrows
