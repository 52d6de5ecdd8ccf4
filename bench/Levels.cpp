// A whole level's cost: the game booted headless, the progression's gun equipped, and the level
// played from its start to its result by the scripted player working the HUD (walks, waves, aim,
// shots, slow motion and the kill-cam). Wall time per level, with its frames, shots and the wall
// time of one frame as counters. The first and last level of each chapter by default; every level
// with LONGSHOT_BENCH_LEVELS=all.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string_view>

#include "game/models/LevelResult.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"
#include "tests/support/ProgressionGuns.h"
#include "tests/support/ScopePlayer.h"

namespace {

constexpr int kMaxFrames = 30000;

void BM_PlayLevel(benchmark::State& state)
{
    const int levelId = static_cast<int>(state.range(0));
    int frames = 0, shots = 0, won = 0, runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        test::TestGame game;
        if (!test::BootToMenu(game) || test::EquipProgressionGun(levelId) == 0) {
            state.SkipWithError("the game did not boot or the level has no gun");
            break;
        }
        test::ScopePlayer player{game};
        state.ResumeTiming();
        if (!test::EnterLevel(game, levelId)) {
            state.SkipWithError("the level was not entered");
            break;
        }
        const test::ScopePlayer::Report report = player.Play(kMaxFrames);
        state.PauseTiming();
        frames += report.frames;
        shots += report.shots;
        won += report.result == game::LevelResult::Success ? 1 : 0;
        ++runs;
        state.ResumeTiming();
    }
    if (runs == 0) return;
    state.counters["frames"] = benchmark::Counter(frames / static_cast<double>(runs));
    state.counters["shots"] = benchmark::Counter(shots / static_cast<double>(runs));
    state.counters["won"] = benchmark::Counter(won / static_cast<double>(runs));
    state.counters["frame_time"] =
        benchmark::Counter(frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void Levels(benchmark::internal::Benchmark* b)
{
    if (const char* which = std::getenv("LONGSHOT_BENCH_LEVELS");
        which != nullptr && std::string_view(which) == "all") {
        b->DenseRange(1, 80);
        return;
    }
    for (int chapter = 0; chapter < 8; ++chapter) {
        b->Arg(chapter * 10 + 1);
        b->Arg(chapter * 10 + 10);
    }
}

BENCHMARK(BM_PlayLevel)->Apply(Levels)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
