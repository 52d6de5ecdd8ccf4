// The first levels on the shipped content, as a new player meets them with the free starting gun:
// the real player walks from the level's start up onto his hide points, the real armed men stand in
// the scene, and the scripted player works the HUD (a tap opens the scope, a drag puts the crosshair
// on each man, lifting the finger fires) until the level ends.
#include <gtest/gtest.h>

#include "game/models/DataLevel.h"
#include "game/data/progress/DataManagers.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"
#include "tests/support/ScopePlayer.h"

namespace {

class RealLevel : public ::testing::TestWithParam<int> {};

TEST_P(RealLevel, IsWonFromTheScope)
{
    test::TestGame game;
    ASSERT_TRUE(test::BootToMenu(game));
    test::ScopePlayer player{game};
    ASSERT_TRUE(test::EnterLevel(game, GetParam()));
    const test::ScopePlayer::Report report = player.Play(20000);
    game::DataLevel& level = test::Level();
    EXPECT_GT(report.scopeOpens, 0) << "the player reached his hide point and the level waited for the scope";
    ASSERT_TRUE(report.result.has_value()) << report.Describe();
    EXPECT_EQ(*report.result, game::LevelResult::Success)
        << "bullets left " << level.CurLevelBulletCount() << ": " << report.Describe();
    EXPECT_GT(level.CurLevelBulletCount(), 0) << "bullets to spare";
}

// The levels the starting gun is meant to win; later ones ask for the guns the progression buys.
INSTANTIATE_TEST_SUITE_P(StartingGun, RealLevel, ::testing::Values(1, 2, 3));

}  // namespace
