// Every level played to its win on the shipped content, each with the gun a player who won the
// levels before it would hold: bought through the gun models' own unlock, so the level's shots take
// that gun's damage. The scripted player works the HUD as a person does (a tap opens the scope, a
// finger drags the crosshair onto each counted target, lifting it fires); the real player walks to
// each hide point and the real targets stand, walk and drive in the scene.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/models/DataLevel.h"
#include "game/models/DataManagers.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"
#include "tests/support/ProgressionGuns.h"
#include "tests/support/ScopePlayer.h"

namespace {

constexpr int kLevels = 80;
// Game frames a level may take: a long level's walks, waves and aim with room to spare.
constexpr int kMaxFrames = 30000;

// Levels no player can win yet, with what stops him; each entry goes when its cause is mended.
const char* WhyNotYet(int levelId)
{
    // After each shot the scope's pivot moves onto the hide point's forward axis, 100 m short of the area's
    // first live target, up to 210 m ahead of the roof; the area's look limits are framed from the roof, so
    // from there a target lies outside them (a boat behind the camera, a helicopter below the pitch floor).
    static const std::set<int> pivot{12, 14, 16, 17, 18, 19, 20, 25, 29, 31, 32, 33, 35, 36, 37, 38, 39, 40, 41, 42,
                                     43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 58, 59, 60, 61, 62, 63,
                                     64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80};
    if (pivot.contains(levelId)) return "look limits framed from the roof, not the scope (requests/28.md)";
    return nullptr;
}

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
    const bool won = report.result == game::LevelResult::Success;
    if (const char* why = WhyNotYet(levelId)) {
        // Still played, so the list cannot outlive its cause.
        ASSERT_FALSE(won) << "level " << levelId << " is won now: take it off the list";
        GTEST_SKIP() << why << ": " << report.Describe();
    }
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
