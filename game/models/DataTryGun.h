#pragma once
#include "game/data/progress/GameDataBase.h"

namespace game {

// Try-gun offers. Its save hook will store the current battle try-gun offer and its four
// counters; until the offers are built it has nothing of its own to write.
// The progress saver calls the hook before the progress is stored.
class DataTryGun : public GameDataBase {
public:
    virtual void SaveBattleTryGun();
};

}  // namespace game
