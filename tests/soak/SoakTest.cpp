// Two hundred levels in one run, played headless by the road player: levels 1 to 10 over and over,
// each from the menu through the scope, the result's claim and the boxes back to the menu. The
// process's resident memory after level 200 stays within 5 % of that after level 20; no pool of
// pooled references or entity instances keeps growing after level 20; no line is logged at error
// level. Not part of `make test`: `make soak` runs it and prints its figures.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include "game/core/GameManager.h"
#include "game/data/progress/DataManagers.h"
#include "game/data/progress/PlayerDataCenter.h"
#include "platform/framework/base/Log.h"
#include "platform/framework/base/ReferencePool.h"
#include "platform/framework/entity/EntityComponent.h"
#include "platform/framework/entity/EntityGroup.h"
#include "tests/support/FakeClock.h"
#include "tests/support/RoadPlayer.h"
#include "tests/support/TestGame.h"

namespace {

constexpr int kLevels = 200;
constexpr int kSettled = 20;  // the level after which nothing should grow any more
constexpr int kLoop = 10;     // the levels played in turn

long ResidentKiB()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Every pool's instances: the reference pool's made ones by type, and each entity group's shown and
// kept instances.
std::map<std::string, std::size_t> PoolSizes()
{
    std::map<std::string, std::size_t> sizes;
    for (const fw::ReferencePoolInfo& info : fw::ReferencePool::GetAllInfos())
        sizes["reference " + info.TypeName] = info.AddCount;
    if (const fw::EntityComponent* entities = game::GameManager::Entity()) {
        for (const fw::EntityGroup* group : entities->GetAllEntityGroups())
            sizes["entities " + group->Name()] =
                static_cast<std::size_t>(group->EntityCount() + group->InstanceCount());
    }
    return sizes;
}

TEST(Soak, TwoHundredLevelsHoldTheirMemory)
{
    test::FakeClock clock;
    clock.SetLocal(2026, 6, 1, 9);
    test::TestGame game;
    test::RoadPlayer player{game};
    ASSERT_TRUE(player.WaitForMenu());

    long settledKiB = 0;
    std::map<std::string, std::size_t> settledPools;
    const auto start = std::chrono::steady_clock::now();
    auto loopStart = start;
    for (int played = 1; played <= kLevels; ++played) {
        SCOPED_TRACE("level played " + std::to_string(played));
        // The debug form's level field: the loop starts over at level 1 after level 10.
        game::GetPlayerData()->SetCurLevel((played - 1) % kLoop + 1);
        const test::RoadPlayer::LevelRun run = player.PlayLevel();
        ASSERT_TRUE(run.backInMenu && run.Won()) << run.Describe();
        if (played == kSettled) {
            settledKiB = ResidentKiB();
            settledPools = PoolSizes();
            loopStart = std::chrono::steady_clock::now();
        }
        // A game day passes every 50 levels, so the daily resets run too.
        clock.Advance(played % 50 == 0 ? std::chrono::hours(24) : std::chrono::minutes(3));
    }
    const long finalKiB = ResidentKiB();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - loopStart).count();
    const std::map<std::string, std::size_t> finalPools = PoolSizes();

    std::printf("soak: resident memory %ld KiB after level %d, %ld KiB after level %d (%+.2f %%)\n", settledKiB,
                kSettled, finalKiB, kLevels, 100.0 * (finalKiB - settledKiB) / std::max(1L, settledKiB));
    std::printf("soak: %.3f s of wall time per level over levels %d to %d, %.1f s in all\n",
                seconds / (kLevels - kSettled), kSettled + 1, kLevels,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    EXPECT_LE(finalKiB, settledKiB * 105 / 100) << "memory grows with the levels played";
    for (const auto& [pool, size] : finalPools) {
        const auto it = settledPools.find(pool);
        const std::size_t before = it != settledPools.end() ? it->second : 0;
        if (size != before) std::printf("soak: pool %s %zu -> %zu\n", pool.c_str(), before, size);
        EXPECT_LE(size, before + before / 20 + 2) << "the pool " << pool << " keeps growing";
    }
    EXPECT_EQ(game.Log().Count(fw::LogLevel::Error), 0u) << "lines logged at error level";
}

}  // namespace
