#pragma once
#include "game/data/progress/CostType.h"
#include "game/data/progress/UnlockType.h"

namespace game {

// One unlock rule: how an item is obtained and from which level.
class UnlockInfo {
public:
    UnlockInfo(int levelId, UnlockType kind, int id, CostType costType, int cost)
        : m_LevelId(levelId), m_Kind(kind), m_Id(id), m_CostType(costType), m_Cost(cost)
    {}

    // Level whose box holds the item; -1 for a rule that does not come from a box.
    int LevelId() const { return m_LevelId; }
    UnlockType Kind() const { return m_Kind; }
    // The item's id within its kind.
    int Id() const { return m_Id; }
    CostType GetCostType() const { return m_CostType; }
    // Coins, when the cost type is CostCoin.
    int Cost() const { return m_Cost; }

private:
    int m_LevelId;
    UnlockType m_Kind;
    int m_Id;
    CostType m_CostType;
    int m_Cost;
};

}  // namespace game
