#pragma once
#include "game/data/progress/GameDataBase.h"

namespace game {

// The level model. So far only what the progress needs of it: the current level id and the save
// hook, which will store the battle counters once the level flow keeps them.
class DataLevel : public GameDataBase {
public:
    // The current level id: the stored one, 1 when never stored (or before the progress loads).
    int GetCurLevelID() const;

    virtual void SaveData();
};

}  // namespace game
