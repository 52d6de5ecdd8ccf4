#pragma once
#include "game/data/progress/GameDataBase.h"

namespace game {

// Daily tasks. Its save hook will store the task records; until the tasks are built it has
// nothing of its own to write.
// The progress saver calls the hook before the progress is stored.
class DataUITask : public GameDataBase {
public:
    virtual void SaveAssignment();
};

}  // namespace game
