// Per-frame cost of the timer component: a frame with N running timers, and a frame in which
// N one-shot timers are added and complete (the churn of a busy level).
#include <benchmark/benchmark.h>

#include "game/frame/ui/TimerComponent.h"
#include "platform/engine/Engine.h"
#include "platform/framework/base/Log.h"

namespace {

void BM_FrameWithRunningTimers(benchmark::State& state)
{
    eng::Engine engine;
    auto& timers = engine.CreateGameObject("hub").AddComponent<game::TimerComponent>();
    int fires = 0;
    for (int i = 0; i < state.range(0); ++i)
        timers.AddTimer(
            0.5f + 0.01f * float(i % 50), [&] { ++fires; }, nullptr, /*loop=*/true);
    for (auto _ : state) engine.Tick(1.0f / 60);
    benchmark::DoNotOptimize(fires);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithRunningTimers)->Arg(0)->Arg(16)->Arg(128)->Arg(1024);

void BM_FrameAddingAndCompletingTimers(benchmark::State& state)
{
    eng::Engine engine;
    auto& timers = engine.CreateGameObject("hub").AddComponent<game::TimerComponent>();
    int fires = 0;
    for (auto _ : state) {
        for (int i = 0; i < state.range(0); ++i) timers.AddTimer(0.0f, [&] { ++fires; });
        engine.Tick(1.0f / 60);
    }
    benchmark::DoNotOptimize(fires);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameAddingAndCompletingTimers)->Arg(16)->Arg(128);

}  // namespace

int main(int argc, char** argv)
{
    fw::Log::SetConsoleEnabled(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
