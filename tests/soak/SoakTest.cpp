// Two hundred levels in one run, played headless by the road player: levels 1 to 10 over and over,
// each from the menu through the scope, the result's claim and the boxes back to the menu. The
// process's resident memory after level 200 stays within 5 % of that after level 20; no pool of
// pooled references or entity instances keeps growing after level 20; no line is logged at error
// level. Not part of `make test`: `make soak` runs it and prints its figures.
#include <gtest/gtest.h>

#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "game/core/GameManager.h"
#include "game/data/progress/DataManagers.h"
#include "game/data/progress/PlayerDataCenter.h"
#include "platform/framework/base/Log.h"
#include "platform/framework/base/LogCapture.h"
#include "platform/framework/base/ReferencePool.h"
#include "platform/framework/entity/EntityComponent.h"
#include "platform/framework/entity/EntityGroup.h"
#include "tests/support/FakeClock.h"
#include "tests/support/RoadPlayer.h"
#include "tests/support/TestGame.h"
#include "platform/android/SimulatedBackend.h"

namespace {

constexpr int kLevels = 200;
constexpr int kSettled = 20;  // the level after which nothing should grow any more
constexpr int kLoop = 10;     // the levels played in turn

long RawResidentKiB()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The resident memory once the allocator has given back the free pages it keeps, so that what is
// compared is what the game holds, not where the allocator last stood.
long ResidentKiB()
{
    malloc_trim(0);
    return RawResidentKiB();
}

// What the allocator has handed out and not had back: unlike the resident size, blind to pages
// it keeps for later.
std::size_t HeapInUseKiB() { return mallinfo2().uordblks / 1024; }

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
    // On a failure the player's last steps say where the road broke.
    struct LastSteps {
        const test::RoadPlayer& player;
        ~LastSteps()
        {
            if (!::testing::Test::HasFailure()) return;
            const auto& log = player.Log();
            for (std::size_t i = log.size() > 60 ? log.size() - 60 : 0; i < log.size(); ++i)
                std::cout << log[i] << "\n";
        }
    } lastSteps{player};
    ASSERT_TRUE(player.WaitForMenu());

    std::vector<std::string> errors;
    long settledKiB = 0;
    long settledRawKiB = 0;
    long lastKiB = 0;
    long lastRawKiB = 0;
    std::map<std::string, std::size_t> settledPools;
    const auto start = std::chrono::steady_clock::now();
    auto loopStart = start;
    for (int played = 1; played <= kLevels; ++played) {
        SCOPED_TRACE("level played " + std::to_string(played));
        // The debug form's level field: the loop starts over at level 1 after level 10.
        game::GetPlayerData()->SetCurLevel((played - 1) % kLoop + 1);
        const test::RoadPlayer::LevelRun run = player.PlayLevel();
        ASSERT_TRUE(run.backInMenu && run.Won()) << run.Describe();
        // What the harness keeps of the run (the captured log, the Android side's record of every
        // call, the player's steps) is not the game's memory: kept small, as a phone keeps none.
        for (const fw::LogCapture::Line& line : game.Log().Lines())
            if (line.Level == fw::LogLevel::Error) errors.push_back(line.Text);
        game.Log().Reset();
        game.Android().Log().Clear();
        player.TrimLog(60);
        if (played % kSettled == 0) {
            const long raw = RawResidentKiB();
            lastKiB = ResidentKiB();
            lastRawKiB = raw;
            std::printf(
                "soak: level %3d: resident %ld KiB (%ld KiB before the allocator's trim), heap in use %zu KiB\n",
                played, lastKiB, lastRawKiB, HeapInUseKiB());
        }
        if (played == kSettled) {
            settledKiB = lastKiB;
            settledRawKiB = lastRawKiB;
            settledPools = PoolSizes();
            loopStart = std::chrono::steady_clock::now();
        }
        // A game day passes every 50 levels, so the daily resets run too.
        clock.Advance(played % 50 == 0 ? std::chrono::hours(24) : std::chrono::minutes(3));
    }
    const long finalKiB = lastKiB;
    const long finalRawKiB = lastRawKiB;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - loopStart).count();
    const std::map<std::string, std::size_t> finalPools = PoolSizes();

    std::printf("soak: resident memory %ld KiB after level %d, %ld KiB after level %d (%+.2f %%)\n", settledKiB,
                kSettled, finalKiB, kLevels, 100.0 * (finalKiB - settledKiB) / std::max(1L, settledKiB));
    std::printf("soak: before the allocator's trim %ld KiB and %ld KiB (%+.2f %%)\n", settledRawKiB, finalRawKiB,
                100.0 * (finalRawKiB - settledRawKiB) / std::max(1L, settledRawKiB));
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
    for (const fw::LogCapture::Line& line : game.Log().Lines())
        if (line.Level == fw::LogLevel::Error) errors.push_back(line.Text);
    std::printf("soak: %zu lines logged at error level\n", errors.size());
    for (std::size_t i = 0; i < errors.size() && i < 5; ++i) std::printf("soak:   %s\n", errors[i].c_str());
    EXPECT_TRUE(errors.empty()) << "lines logged at error level";
    EXPECT_EQ(player.BoxRewardsShort(), 0) << "an online box paid other than its form showed";
}

}  // namespace
