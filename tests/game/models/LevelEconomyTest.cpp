/*
 * Checks what the level models pay out and count: target rewards, chapters, win and loss streaks,
 * the banner switch, the coin rate and entity lookups. The two row builders write tab-separated
 * table text, which a test hands to Boot under the table's name. The test then sets the stored
 * level or the equipped hero and reads the answers back through the models. Many of these answers
 * depend on the stored level, so it is set before they are read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/services/RemoteSwitches.h"
#include "tests/game/models/ModelsFixture.h"

namespace game::testing {
namespace {

// Level rows of these scenes, ids from 1, each with the given time limit.
std::string LevelRows(const std::vector<int>& scenes, float levelTime = 100.0f)
{
    // Each row opens with a tab, which leaves the cell under # empty, and the double tab after the
    // id leaves Note empty. The other cells must keep the order of this header.
    std::string text =
        "#\tId\tNote\tSceneId\tSceneAreaId\tNameId\tDefaultBulletCount\tReliveBulletCount\tLevelTime\tIsNight\t"
        "IsNeedKillTime\tHitTip\n";
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        const int id = static_cast<int>(i) + 1;
        // SceneAreaId runs from 1 to 10 and then starts over: id 10 gives (10 - 1) % 10 + 1 = 10,
        // id 11 gives 1.
        text += "\t" + std::to_string(id) + "\t\t" + std::to_string(scenes[i]) + "\t" +
                std::to_string((id - 1) % 10 + 1) + "\t78\t7\t3\t" + std::to_string(levelTime) + "\t0\tTrue\tFalse\n";
    }
    return text;
}

// The gold at index i belongs to level i + 1, so {120, 80} gives level 1 120 and level 2 80.
std::string RewardRows(const std::vector<int>& gold)
{
    std::string text = "#\tId\tFirstWinGold\n";
    for (std::size_t i = 0; i < gold.size(); ++i)
        text += "\t" + std::to_string(i + 1) + "\t" + std::to_string(gold[i]) + "\n";
    return text;
}

class LevelEconomy : public ModelsFixture {};

TEST_F(LevelEconomy, TheOneTargetRewardSharesTheLevelsGoldAmongItsCountedTargetsAndTheHeroRaisesIt)
{
    // Level 1: four counted targets (the hostage and the drum do not count); level 2: only a
    // hostage, so nothing to share the gold among.
    DataScene::LevelDataByKind layouts;
    layouts["Desert"] = {
        Entry(MakeLayout(1, {{0, {}},
                             {1, {TargetType::Target1, TargetType::TargetHostage, TargetType::Target2}},
                             {2, {TargetType::TargetDrum, TargetType::Target3, TargetType::TargetCar}}})),
        Entry(MakeLayout(2, {{0, {}}, {1, {TargetType::TargetHostage}}}))};
    Boot({{"Level", LevelRows({1, 1})}, {"LevelReward", RewardRows({120, 80})}}, &layouts);

    struct Case {
        int hero;
        double oneTarget;
    };
    // Hero 1 adds nothing, hero 3 adds a tenth.
    for (const Case c : {Case{1, 30.0}, Case{3, 33.0}}) {
        SCOPED_TRACE(c.hero);
        Store().SetEquippedHero(c.hero);
        EXPECT_EQ(Level().GetLevelTotalTargetCount(1), 4);
        // 120 gold over 4 targets is 30 each, and hero 3 makes it 30 * 1.1 = 33. A head kill and a
        // double kill each pay half of the raised sum, so 15 and 16.5.
        EXPECT_NEAR(Level().GetOneTargetReward(1), c.oneTarget, 1e-5);
        EXPECT_NEAR(Level().GetOneTargetHeadKillReward(1), c.oneTarget * 0.5, 1e-5);
        EXPECT_NEAR(Level().GetDoubleKillReward(1), c.oneTarget * 0.5, 1e-5);
    }
    // Hero 3 is still equipped from the last case, so a total of 120 shows that the bonus does not
    // raise the level's own gold.
    Store().SetCurLevel(1);
    EXPECT_DOUBLE_EQ(Level().GetCurLevelTotalReward(), 120.0);

    // No counted target: 0, never a division by zero the result form would credit.
    EXPECT_EQ(Level().GetLevelTotalTargetCount(2), 0);
    const double none = Level().GetOneTargetReward(2);
    EXPECT_FALSE(std::isnan(none));
    EXPECT_EQ(none, 0.0);
    EXPECT_EQ(Level().GetOneTargetHeadKillReward(2), 0.0);
}

TEST_F(LevelEconomy, ChaptersAreTenLevelsAndEachRunOfOneSceneIsAChapter)
{
    std::vector<int> forty(40, 1);
    Boot({{"Level", LevelRows(forty)}});
    struct Case {
        int stored;
        int chapter;
        int chapterLevel;
    };
    // Level 25 is chapter (25 - 1) / 10 + 1 = 3 and level (25 - 1) % 10 + 1 = 5 in it. The stored
    // levels 41 and 99 lie past the forty rows and answer as level 40 does.
    for (const Case c : {Case{25, 3, 5}, Case{40, 4, 10}, Case{41, 4, 10}, Case{99, 4, 10}, Case{1, 1, 1}}) {
        SCOPED_TRACE(c.stored);
        Store().SetCurLevel(c.stored);
        EXPECT_EQ(Level().GetCurChapterIndex(), c.chapter);
        EXPECT_EQ(Level().GetCurChapterLevelIndex(), c.chapterLevel);
        EXPECT_EQ(Level().GetCurLevelIdAtMost(), std::min(c.stored, 40));
    }
    // Past the last level the highest level's row is played.
    EXPECT_EQ(Level().GetLevelData(41), Level().GetLevelData(40));

    // The scenes 3, 3, 5, 5, 3 form the runs 3, 5 and 3 again. A scene that returns later opens a
    // new chapter and is not joined to its first run.
    Shut();
    Boot({{"Level", LevelRows({3, 3, 5, 5, 3})}});
    EXPECT_EQ(Level().MAX_CHAPTER_ID(), 3);
    EXPECT_EQ(Level().GetChapterSceneID(1), 3);
    EXPECT_EQ(Level().GetChapterSceneID(2), 5);
    EXPECT_EQ(Level().GetChapterSceneID(3), 3);
    EXPECT_EQ(Level().GetChapterSceneID(7), 3) << "a chapter that does not exist plays the last one's scene";
}

TEST_F(LevelEconomy, EachResultGrowsItsStreakAndEndsTheOtherWhileTheDayCountsBoth)
{
    Boot();
    // Two wins and a loss leave the streaks at 0 and 1 but the day at 2 and 1. The next win turns
    // the streaks to 1 and 0 and the day's wins to 3.
    Level().AddBattleResultTimes(true);
    Level().AddBattleResultTimes(true);
    EXPECT_EQ(Level().GetGameWinTimes(), 2);
    Level().AddBattleResultTimes(false);
    EXPECT_EQ(Level().GetGameWinTimes(), 0);
    EXPECT_EQ(Level().GetBattleFailTimes(), 1);
    EXPECT_EQ(Level().CurDayWinCount(), 2);
    EXPECT_EQ(Level().CurDayFailCount(), 1);
    Level().AddBattleResultTimes(true);
    EXPECT_EQ(Level().GetBattleFailTimes(), 0);
    EXPECT_EQ(Level().GetGameWinTimes(), 1);

    // They are kept through the progress store.
    Level().SaveData();
    EXPECT_EQ(Store().GetBattleWinTimes(), 1);
    EXPECT_EQ(Store().GetBattleFailTimes(), 0);
    EXPECT_EQ(Store().GetCurDayWinCount(), 3);
    EXPECT_EQ(Store().GetCurDayFailCount(), 1);
    // The reset clears the day's wins and leaves the win streak of 1 standing.
    Level().ResetCurBattleCount();
    EXPECT_EQ(Level().CurDayWinCount(), 0);
    EXPECT_EQ(Level().GetGameWinTimes(), 1);
}

TEST_F(LevelEconomy, TheBannerShowsFromTheConfiguredLevel)
{
    Boot();
    // The level arrives as text with a decimal point, so "5.0" has to be read as level 5. Other
    // keys get their fallback back.
    RemoteSwitches::Instance().SetConfigLookup([](std::string_view key, std::string_view fallback) {
        return key == RemoteSwitches::BANNER_CONFIG_KEY ? std::string("5.0") : std::string(fallback);
    });
    Store().SetCurLevel(4);
    EXPECT_FALSE(Level().IsOpenBanner());
    Store().SetCurLevel(5);
    EXPECT_TRUE(Level().IsOpenBanner());
    // The switches are one shared instance, so the lookup is emptied before another test can meet
    // it.
    RemoteSwitches::Instance().SetConfigLookup({});
}

TEST_F(LevelEconomy, TheCoinRateIsAQuarterOfTheLevelsWholeCoinsOverThirtySeconds)
{
    Boot({{"LevelReward", RewardRows({120, 119})}});
    Store().SetCurLevel(1);
    // 120 * 0.25 / 30 = 1.0. The 119 below gives 29.75 / 30 = 0.9916667, which would not come out
    // if the quarter were cut to a whole 29.
    EXPECT_FLOAT_EQ(BattleCoin().GetToCurrentSecondCoin(), 1.0f);
    Store().SetCurLevel(2);
    EXPECT_FLOAT_EQ(BattleCoin().GetToCurrentSecondCoin(), 0.9916667f);
}

TEST_F(LevelEconomy, TheEntityTableAnswersByIdAndByName)
{
    Boot();
    // Asserted first because the next line reads through the pointer. An unknown id gives null, an
    // unknown name a result that tests false.
    ASSERT_NE(Entities().GetEntityData(10005), nullptr);
    EXPECT_FALSE(Entities().GetEntityData(10005)->GetEntityGroup().empty());
    EXPECT_EQ(Entities().GetEntityIdByName("Eff_HitWood"), 10005);
    EXPECT_EQ(Entities().GetEntityData(4242), nullptr);
    EXPECT_FALSE(Entities().GetEntityIdByName("NoSuchEntity"));
}

}  // namespace
}  // namespace game::testing
