#pragma once
#include "game/data/progress/GameDataBase.h"

namespace game {

// The daily reset clock. Its save hook will store the next reset time and the time of this
// save; until the clock is built it has nothing of its own to write.
// The progress saver calls the hook before the progress is stored.
class DataUIClockUpdateTask : public GameDataBase {
public:
    virtual void SaveTimeTask();
};

}  // namespace game
