/*
 * Derives a per-second coin rate from the current level's total reward, or 0 without level data.
 */
#include "game/models/DataBattleCoin.h"

#include "game/models/DataLevel.h"
#include "game/data/progress/DataManagers.h"

namespace game {

float DataBattleCoin::GetToCurrentSecondCoin() const
{
    const DataLevel* level = GetDataManager<DataLevel>();
    if (level == nullptr) return 0.0f;
    // The fraction is dropped first: a total of 1200.7 counts as 1200 and gives 10 per second.
    const int total = static_cast<int>(level->GetCurLevelTotalReward());
    return static_cast<float>(total) * 0.25f / 30.0f;
}

}  // namespace game
