#pragma once
#include <optional>

#include "game/models/LevelSerializationData.h"

namespace game {

// One line of a level-layout text: a level id and its layout. A blank line gives the empty entry
// (level 0, no layout).
class LevelSerializationEntry {
public:
    int LevelId = 0;
    std::optional<LevelSerializationData> LevelData;

    friend bool operator==(const LevelSerializationEntry&, const LevelSerializationEntry&) = default;
};

}  // namespace game
