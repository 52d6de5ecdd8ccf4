#pragma once
#include "game/data/tables/DRLevelReward.h"

namespace game {

// Read-only view of one level-reward row; its id is the level's.
class LevelRewardData {
public:
    explicit LevelRewardData(const DRLevelReward& row) : m_Row(row) {}

    int GetId() const { return m_Row.Id(); }
    int GetFirstWinGold() const { return m_Row.FirstWinGold(); }
    const DRLevelReward& GetDRLevelReward() const { return m_Row; }

private:
    const DRLevelReward& m_Row;
};

}  // namespace game
