#pragma once
// Difficulty from the player's streaks: after a run of wins the enemies may hit harder, more often
// and take more; after a run of losses they may be weaker. The level model asks the two streak
// tests when a battle's result is counted.
#include <vector>

#include "game/core/GameDataBase.h"
#include "platform/engine/Random.h"

namespace game {

class DataCare : public GameDataBase {
public:
    // Streaks from which the factors apply.
    static constexpr int m_WinCountToLove = 3;
    static constexpr int m_FailCountToLove = 2;
    // Seconds an enemy may wait before it attacks, handed out once each per area.
    static constexpr float WAITING_FOR_ATTACK_TIMES[] = {1.0f, 1.5f, 2.0f, 2.5f};

    bool GetToIsLoveLvWin() const;
    bool GetToIsLoveLvFail() const;
    // 1 for a win streak that counts, 2 for a loss streak that counts, else 0.
    int GetToLoveWinOrFail() const;
    float GetToLoveEnemyAttackWin() const;
    float GetToLoveEnemyAttackFail() const;
    float GetToLoveEnemyHpWin() const;
    float GetToLoveEnemyHpFail() const;
    float GetToLoveEnemyHitRateWin(float oldRate) const;
    // Not clamped below.
    float GetToLoveEnemyHitRateFail(float oldRate) const;

    // A new area: its first judgement is yes again, and the waiting times are all there.
    void PassLevelArea();
    // A waiting time not yet handed out in this area (a random one in [1, 2.5] when all are), one
    // second longer on a loss streak.
    float GetToLoveNewBarrierTypeByAll();
    // Whether an enemy should act now; the first judgement of an area is always yes.
    bool CheckToLoveNewBarrierTypeByOne(int shootTime, int StateLoveLoopTimes);

    const std::vector<float>& WaitAttackTimeList() const { return m_WaitAttackTimeList; }
    eng::Random& GetRandom();

private:
    int WinStreak() const;
    int LossStreak() const;

    std::vector<float> m_WaitAttackTimeList;
    bool m_IsNotOnFristShoot = false;
    eng::Random m_OwnRandom;
};

}  // namespace game
