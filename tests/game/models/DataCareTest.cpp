/*
 * Tests how the difficulty adapts to the player. Battle results are counted into streaks, and the
 * enemy's attack, health and hit rate are read back as factors for the winning or the losing side.
 * A second test walks through the yes/no judgement of an area's shots and the pool of waiting
 * times. Both depend on state kept between calls, so the order of calls matters.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/game/models/ModelsFixture.h"

namespace game::testing {
namespace {

class Difficulty : public ModelsFixture {
protected:
    // A fresh run with this streak, counted the way battle results count it.
    void SetStreak(bool wins, int count)
    {
        // A new boot clears the earlier streak, so `count` is the whole streak.
        Shut();
        Boot();
        for (int i = 0; i < count; ++i) Level().AddBattleResultTimes(wins);
    }
};

TEST_F(Difficulty, TheFactorsFollowTheStreaks)
{
    struct Case {
        bool wins;
        int streak;
        int winOrFail;
        float attack;
        float hp;
        float hitRate;  // from 0.5
    };
    // Each side has a neutral case just below its threshold: wins take effect from the third,
    // losses from the second. The hit rate is shifted by adding, not multiplying: ten wins turn
    // 0.5 into 0.6, seven losses into 0.35.
    const Case cases[] = {
        {true, 2, 0, 1.0f, 1.0f, 0.5f},  {true, 3, 1, 1.02f, 1.08f, 0.54f},  {true, 10, 1, 1.05f, 1.20f, 0.6f},
        {false, 1, 0, 1.0f, 1.0f, 0.5f}, {false, 2, 2, 0.97f, 0.96f, 0.47f}, {false, 7, 2, 0.85f, 0.80f, 0.35f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.wins ? "wins " : "losses ") << c.streak);
        SetStreak(c.wins, c.streak);
        EXPECT_EQ(Care().GetToLoveWinOrFail(), c.winOrFail);
        const float attack = c.wins ? Care().GetToLoveEnemyAttackWin() : Care().GetToLoveEnemyAttackFail();
        const float hp = c.wins ? Care().GetToLoveEnemyHpWin() : Care().GetToLoveEnemyHpFail();
        const float rate = c.wins ? Care().GetToLoveEnemyHitRateWin(0.5f) : Care().GetToLoveEnemyHitRateFail(0.5f);
        EXPECT_FLOAT_EQ(attack, c.attack);
        EXPECT_FLOAT_EQ(hp, c.hp);
        EXPECT_NEAR(rate, c.hitRate, 1e-6f);
        // The other side's factors stay neutral.
        EXPECT_FLOAT_EQ(c.wins ? Care().GetToLoveEnemyAttackFail() : Care().GetToLoveEnemyAttackWin(), 1.0f);
    }
    // The win rate is capped at 1; the loss rate is not held above 0.
    SetStreak(true, 10);
    // 0.95 + 0.1 would be 1.05, so the cap shows.
    EXPECT_FLOAT_EQ(Care().GetToLoveEnemyHitRateWin(0.95f), 1.0f);
    SetStreak(false, 7);
    EXPECT_FLOAT_EQ(Care().GetToLoveEnemyHitRateFail(0.1f), 0.1f - 0.15f);
}

TEST_F(Difficulty, AnAreasFirstJudgementIsYesAndItsWaitingTimesAreHandedOutOnce)
{
    Boot();
    Care().PassLevelArea();
    EXPECT_TRUE(Care().CheckToLoveNewBarrierTypeByOne(0, 0));
    // Both tests hold now: no.
    EXPECT_FALSE(Care().CheckToLoveNewBarrierTypeByOne(2, 0));
    EXPECT_TRUE(Care().CheckToLoveNewBarrierTypeByOne(4, 0));
    EXPECT_TRUE(Care().CheckToLoveNewBarrierTypeByOne(0, 2));
    Care().PassLevelArea();
    // The same arguments were refused above, so this yes comes from the new area alone.
    EXPECT_TRUE(Care().CheckToLoveNewBarrierTypeByOne(2, 0)) << "a new area judges its first shot yes again";

    std::vector<float> handed;
    for (int i = 0; i < 4; ++i) handed.push_back(Care().GetToLoveNewBarrierTypeByAll());
    // The order of the draws is not fixed, so the four are sorted before the comparison. Each
    // value must have come exactly once.
    std::sort(handed.begin(), handed.end());
    EXPECT_EQ(handed, (std::vector<float>{1.0f, 1.5f, 2.0f, 2.5f}));
    // With the four used up, repeats are allowed, and only the range from 1 to 2.5 is held.
    for (int i = 0; i < 20; ++i) {
        const float extra = Care().GetToLoveNewBarrierTypeByAll();
        EXPECT_GE(extra, 1.0f);
        EXPECT_LE(extra, 2.5f);
    }
}

}  // namespace
}  // namespace game::testing
