#pragma once
#include "game/data/progress/GameDataBase.h"

namespace game {

// Ad-coin claims. Its save hook will store the get-coin ads watched today; until the claims
// are built it has nothing of its own to write.
// The progress saver calls the hook before the progress is stored.
class DataUIAddCoin : public GameDataBase {
public:
    virtual void SaveGetCoin();
};

}  // namespace game
