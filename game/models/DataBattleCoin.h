#pragma once
#include "game/core/GameDataBase.h"

namespace game {

// The coin rate of the current level, from which the airdrop sets its reward. Keeps no state.
class DataBattleCoin : public GameDataBase {
public:
    // A quarter of the level's coins spread over 30 seconds, per second.
    float GetToCurrentSecondCoin() const;
};

}  // namespace game
