/*
 * Boots test games and checks two things: that the listed procedures are registered, with launch
 * as the first, and that a start ends in the menu. The second test steps a game for each resource
 * mode until the menu is current, then reads the path taken from the info lines that the
 * procedures log on entry.
 */
#include <gtest/gtest.h>

#include "game/procedures/ProcedureCheckGunResources.h"
#include "game/procedures/ProcedureCheckResources.h"
#include "game/procedures/ProcedureCheckVersion.h"
#include "game/procedures/ProcedureInitResources.h"
#include "game/procedures/ProcedureLaunch.h"
#include "game/procedures/ProcedureLevel.h"
#include "game/procedures/ProcedureLoadingScene.h"
#include "game/procedures/ProcedureMenu.h"
#include "game/procedures/ProcedurePreload.h"
#include "game/procedures/ProcedureUpdateGunResources.h"
#include "game/procedures/ProcedureUpdateResources.h"
#include "game/procedures/ProcedureUpdateVersion.h"
#include "tests/game/frame/ProcedureTestSupport.h"

namespace {

// Folds over the listed types from a start value of 0: a registered type adds 1, a missing one
// adds 0, and an empty list gives 0. With one of twelve types missing the sum is 11.
template <class... T>
int CountRegistered(const fw::ProcedureComponent& procedures)
{
    return (0 + ... + (procedures.HasProcedure<T>() ? 1 : 0));
}

TEST(ProcedureChain, TheMachineHoldsTheTwelveProceduresAndStartsWithLaunch)
{
    test::TestGame game;
    const auto& procedures = *game.App().Framework().Get<fw::ProcedureComponent>();
    const int registered =
        CountRegistered<game::ProcedureLaunch, game::ProcedureInitResources, game::ProcedureCheckVersion,
                        game::ProcedureUpdateVersion, game::ProcedureCheckResources, game::ProcedureUpdateResources,
                        game::ProcedurePreload, game::ProcedureMenu, game::ProcedureLoadingScene, game::ProcedureLevel,
                        game::ProcedureCheckGunResources, game::ProcedureUpdateGunResources>(procedures);
    EXPECT_EQ(registered, 12);
    game.Step();
    EXPECT_TRUE(test::InProcedure<game::ProcedureLaunch>(game));
}

// The roads a start takes through the chain to the menu, by resource mode.
TEST(ProcedureChain, EditorAndPackageStartsReachTheMenu)
{
    for (const char* mode : {"editor", "package"}) {
        game::LaunchOptions options;
        options.ResourceMode = mode;
        // Each mode gets its own game, and so its own log, which lets the counts below ask for
        // exactly one entry.
        test::TestGame game(options);
        test::ReadAssetsInUpdate(game);
        EXPECT_TRUE(test::StepUntilProcedure<game::ProcedureMenu>(game)) << mode;
        const char* trail[] = {"ProcedureLaunch entered", "ProcedurePreload entered", "ProcedureMenu entered"};
        for (const char* step : trail)
            EXPECT_EQ(game.Log().Count(fw::LogLevel::Info, step), 1u) << mode << ": " << step;
        // Only the package start passes through this procedure. Wrapping mode in std::string
        // compares the text, not the pointers.
        EXPECT_EQ(game.Log().Count(fw::LogLevel::Info, "ProcedureInitResources entered"),
                  std::string(mode) == "package" ? 1u : 0u);
    }
}

}  // namespace
