// A level scene's load with its baked navigation mesh against the same load building the mesh
// (a copy of the assets without the baked files), in a bare engine with the game's component types;
// the built load reports how many times the baked one it takes. Beside them the first 120 frames
// of a level entered from the menu in the booted game: the longest frame as a counter, the whole
// list once on standard error.
#include "longshot/SourceTree.h"
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "game/procedures/ProcedureLevel.h"
#include "game/procedures/SceneComponentTypes.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/nav/NavSurface.h"
#include "platform/engine/nav/NavWorld.h"
#include "platform/framework/base/Log.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"
#include "tests/game/frame/ProcedureTestSupport.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kScene = "scenes/Levels/Desert.json";

// The shipped assets, and beside them a copy without the baked meshes (asset names resolve inside
// their root, so the copy holds files, not links).
struct AssetRoots {
    fs::path baked = LONGSHOT_SOURCE_ASSETS;
    fs::path unbaked = fs::temp_directory_path() / ("longshot-navbench-" + std::to_string(::getpid()));
    AssetRoots()
    {
        fs::remove_all(unbaked);
        for (const auto& entry : fs::recursive_directory_iterator(baked)) {
            const fs::path to = unbaked / fs::relative(entry.path(), baked);
            if (entry.is_directory())
                fs::create_directories(to);
            else if (entry.path().extension() != ".nav")
                fs::copy_file(entry.path(), to);
        }
    }
    ~AssetRoots()
    {
        std::error_code ec;
        fs::remove_all(unbaked, ec);
    }
};

const AssetRoots& Roots()
{
    static const AssetRoots roots;
    return roots;
}

// One load of the scene from `root`, its mesh ready; the seconds it took.
double LoadOnce(const fs::path& root, benchmark::State* state)
{
    eng::Engine engine;
    engine.Navigation().SetWarningSink([](std::string_view) {});
    eng::SceneManager scenes(engine, root);
    game::RegisterSceneComponentTypes(scenes.Registry());
    scenes.Registry().SetWarningSink([](std::string_view) {});
    bool loaded = false;
    const auto start = std::chrono::steady_clock::now();
    scenes.LoadSceneAsync(kScene, 0, {nullptr, [&](eng::Scene&, float) { loaded = true; }, nullptr});
    scenes.Update();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const auto surfaces = engine.Navigation().Surfaces();
    if (state != nullptr && (!loaded || surfaces.empty() || !surfaces.front()->IsBuilt()))
        state->SkipWithError("the scene did not load with its mesh");
    return seconds;
}

void BM_LevelSceneLoadBaked(benchmark::State& state)
{
    for (auto _ : state) LoadOnce(Roots().baked, &state);
}

void BM_LevelSceneLoadBuilt(benchmark::State& state)
{
    double built = 0.0, baked = 0.0;
    int runs = 0;
    for (auto _ : state) {
        built += LoadOnce(Roots().unbaked, &state);
        if (state.error_occurred()) break;
        state.PauseTiming();
        baked += LoadOnce(Roots().baked, nullptr);
        ++runs;
        state.ResumeTiming();
    }
    if (runs > 0 && baked > 0.0) state.counters["times_baked"] = benchmark::Counter(built / baked);
}

// The first 120 frames of level 1 from the menu's start press, each timed on the wall clock.
void BM_LevelFirstFrames(benchmark::State& state)
{
    fw::Log::SetLevel(fw::LogLevel::Error);
    double longest = 0.0;
    std::vector<double> frames;
    for (auto _ : state) {
        state.PauseTiming();
        test::TestGame game;
        if (!test::BootToMenu(game)) {
            state.SkipWithError("the game did not boot");
            break;
        }
        test::StartBattle(game, 1);
        state.ResumeTiming();
        frames.clear();
        for (int i = 0; i < 120; ++i) {
            const auto start = std::chrono::steady_clock::now();
            game.Step();
            frames.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        state.PauseTiming();
        if (!test::InProcedure<game::ProcedureLevel>(game)) state.SkipWithError("the level was not entered");
        longest = std::max(longest, *std::max_element(frames.begin(), frames.end()));
        state.ResumeTiming();
    }
    state.counters["longest_ms"] = benchmark::Counter(longest);
    std::string list;
    for (double ms : frames) {
        char one[32];
        std::snprintf(one, sizeof one, "%.1f ", ms);
        list += one;
    }
    std::fprintf(stderr, "first 120 frames (ms): %s\n", list.c_str());
}

}  // namespace

BENCHMARK(BM_LevelSceneLoadBaked)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelSceneLoadBuilt)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LevelFirstFrames)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_MAIN();
