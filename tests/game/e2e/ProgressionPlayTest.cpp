// Every level played to its win on the shipped content, each with the gun a player who won the
// levels before it would hold: bought through the gun models' own unlock, so the level's shots take
// that gun's damage. The scripted player works the HUD as a person does (a tap opens the scope, a
// finger drags the crosshair onto each counted target, lifting it fires); the real player walks to
// each hide point and the real targets stand, walk and drive in the scene.
#include <gtest/gtest.h>

#include <string>

#include "game/models/DataLevel.h"
#include "game/data/progress/DataManagers.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"
#include "tests/support/ProgressionGuns.h"
#include "tests/support/ScopePlayer.h"

namespace {

constexpr int kLevels = 80;
// Game frames a level may take: a long level's walks, waves and aim with room to spare.
constexpr int kMaxFrames = 30000;

class PlayedLevel : public ::testing::TestWithParam<int> {};

TEST_P(PlayedLevel, IsWonWithTheProgressionsGun)
{
    const int levelId = GetParam();
    test::TestGame game;
    ASSERT_TRUE(test::BootToMenu(game));
    const test::ProgressionTables tables = test::LoadedProgressionTables();
    ASSERT_NE(tables.levels, nullptr);
    if (tables.levels->GetDataRow(levelId) == nullptr) GTEST_SKIP() << "no level " << levelId << " in the tables";
    const int gun = test::EquipProgressionGun(levelId);
    ASSERT_NE(gun, 0) << "the progression's gun is held";

    test::ScopePlayer player{game};
    ASSERT_TRUE(test::EnterLevel(game, levelId));
    const test::ScopePlayer::Report report = player.Play(kMaxFrames);
    game::DataLevel& level = test::Level();
    ASSERT_TRUE(report.result.has_value()) << "gun " << gun << ": " << report.Describe();
    EXPECT_EQ(*report.result, game::LevelResult::Success)
        << "gun " << gun << ", bullets left " << level.CurLevelBulletCount() << ": " << report.Describe();
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, PlayedLevel, ::testing::Range(1, kLevels + 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });

// A level added to the tables is played too.
TEST(PlayedLevels, CoverTheTables)
{
    test::TestGame game;
    ASSERT_TRUE(test::BootToMenu(game));
    const test::ProgressionTables tables = test::LoadedProgressionTables();
    ASSERT_NE(tables.levels, nullptr);
    for (const game::DRLevel* row : tables.levels->GetAllDataRows())
        EXPECT_LE(row->Id(), kLevels) << "level " << row->Id() << " is not played by a test";
}

}  // namespace
