#pragma once
#include "game/data/progress/GameDataBase.h"

namespace game {

// Online boxes. Its save hook will store the waiting boxes and cancel the box timer; until
// the boxes are built it has nothing of its own to write.
// The progress saver calls the hook before the progress is stored.
class DataUIOnlineBox : public GameDataBase {
public:
    virtual void SaveOnlineBox();
};

}  // namespace game
