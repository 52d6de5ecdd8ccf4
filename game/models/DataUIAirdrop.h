#pragma once
#include "game/data/progress/GameDataBase.h"

namespace game {

// Airdrops. Its save hook will store the airdrop ad step; until airdrops are built it has
// nothing of its own to write.
// The progress saver calls the hook before the progress is stored.
class DataUIAirdrop : public GameDataBase {
public:
    virtual void SaveUAV();
};

}  // namespace game
