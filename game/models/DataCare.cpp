/*
 * Turns the win and loss counts held by DataLevel into factors for enemy strength, and decides
 * when enemies attack. Each factor method asks its streak test first and returns a neutral result
 * below the threshold, either 1 or the rate it was given; the factors stop growing at a streak of
 * 6. The attack timing has its own state, the remaining waiting times and the first-judgement
 * flag, which PassLevelArea resets together.
 */
#include "game/models/DataCare.h"

#include <algorithm>
#include <iterator>

#include "game/models/DataLevel.h"
#include "game/data/progress/DataManagers.h"
#include "platform/engine/Engine.h"

namespace game {

int DataCare::WinStreak() const
{
    const DataLevel* level = GetDataManager<DataLevel>();
    return level != nullptr ? level->GetGameWinTimes() : 0;
}

int DataCare::LossStreak() const
{
    const DataLevel* level = GetDataManager<DataLevel>();
    return level != nullptr ? level->GetBattleFailTimes() : 0;
}

eng::Random& DataCare::GetRandom()
{
    // The engine's "care" generator is preferred; the member generator serves when no engine is
    // current.
    if (eng::Engine* engine = eng::Engine::Current()) return engine->GetRandom("care");
    return m_OwnRandom;
}

bool DataCare::GetToIsLoveLvWin() const { return WinStreak() >= m_WinCountToLove; }

bool DataCare::GetToIsLoveLvFail() const { return LossStreak() >= m_FailCountToLove; }

int DataCare::GetToLoveWinOrFail() const
{
    // Wins are looked at first, so the loss streak counts only when there is no win streak.
    if (WinStreak() > 0) return GetToIsLoveLvWin() ? 1 : 0;
    if (LossStreak() > 0) return GetToIsLoveLvFail() ? 2 : 0;
    return 0;
}

float DataCare::GetToLoveEnemyAttackWin() const
{
    if (!GetToIsLoveLvWin()) return 1.0f;
    const int w = WinStreak();
    // Three wins give 1.02 and six give 1.05, so the fixed value for longer streaks continues
    // without a jump.
    return w <= 6 ? 1.0f + 0.01f * static_cast<float>(w - 1) : 1.05f;
}

float DataCare::GetToLoveEnemyAttackFail() const
{
    if (!GetToIsLoveLvFail()) return 1.0f;
    const int l = LossStreak();
    // Two losses give 0.97 and six give 0.85, the value that longer streaks keep.
    return l <= 6 ? 1.0f - 0.03f * static_cast<float>(l - 1) : 0.85f;
}

float DataCare::GetToLoveEnemyHpWin() const
{
    if (!GetToIsLoveLvWin()) return 1.0f;
    // Three wins give 1.08; six or more give 1.20.
    return 1.0f + 0.04f * static_cast<float>(std::min(WinStreak(), 6) - 1);
}

float DataCare::GetToLoveEnemyHpFail() const
{
    if (!GetToIsLoveLvFail()) return 1.0f;
    return 1.0f - 0.04f * static_cast<float>(std::min(LossStreak(), 6) - 1);
}

float DataCare::GetToLoveEnemyHitRateWin(float oldRate) const
{
    if (!GetToIsLoveLvWin()) return oldRate;
    // A rate of 0.5 after four wins becomes 0.56, and the result never exceeds 1.
    return std::min(oldRate + 0.02f * static_cast<float>(std::min(WinStreak(), 6) - 1), 1.0f);
}

float DataCare::GetToLoveEnemyHitRateFail(float oldRate) const
{
    if (!GetToIsLoveLvFail()) return oldRate;
    return oldRate - 0.03f * static_cast<float>(std::min(LossStreak(), 6) - 1);
}

void DataCare::PassLevelArea()
{
    m_IsNotOnFristShoot = false;
    m_WaitAttackTimeList.assign(std::begin(WAITING_FOR_ATTACK_TIMES), std::end(WAITING_FOR_ATTACK_TIMES));
}

float DataCare::GetToLoveNewBarrierTypeByAll()
{
    const float extra = GetToIsLoveLvFail() ? 1.0f : 0.0f;
    eng::Random& random = GetRandom();
    if (m_WaitAttackTimeList.empty()) return extra + random.Range(1.0f, 2.5f);
    // The draw is used as an index, so it has to stay below the list's size. Erasing the entry
    // afterwards keeps the same slot from being handed out twice in an area.
    const int at = random.Range(0, static_cast<int>(m_WaitAttackTimeList.size()));
    const float value = m_WaitAttackTimeList[static_cast<std::size_t>(at)];
    m_WaitAttackTimeList.erase(m_WaitAttackTimeList.begin() + at);
    return extra + value;
}

bool DataCare::CheckToLoveNewBarrierTypeByOne(int shootTime, int StateLoveLoopTimes)
{
    if (!m_IsNotOnFristShoot) {
        m_IsNotOnFristShoot = true;
        return true;
    }
    eng::Random& random = GetRandom();
    const bool shotTest = shootTime <= 2 || (shootTime == 3 && random.Range(0, 100) >= 50);
    const bool loopTest = StateLoveLoopTimes <= 0 || (StateLoveLoopTimes == 1 && random.Range(0, 100) >= 50);
    // The answer is no only when both tests hold. With shootTime 2 and StateLoveLoopTimes 0 it is
    // no without any draw; with shootTime 4 it is yes whatever the loop count.
    return !(shotTest && loopTest);
}

}  // namespace game
