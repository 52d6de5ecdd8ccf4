// Cost of spreading an explosion over the live targets: a blast that hits every target in range in
// one frame, and the collection of a chain's targets, over 10, 100 and 1000 live targets, a third
// of them out of range.
#include <benchmark/benchmark.h>

#include <memory>
#include <string_view>
#include <vector>

#include "game/data/tables/DRTarget.h"
#include "game/models/DataTarget.h"
#include "game/targets/TargetableEntity.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/framework/base/Log.h"

namespace {

struct Level {
    explicit Level(int count)
    {
        // A target that no blast here brings down, so every run does the same work.
        static_cast<fw::TableRow&>(row).ParseDataRow(
            std::string_view("\t1\t\tTarget1\t1001\t1000000000\t0\t0\t0\t0\tTrue\tTrue\tTrue\ticon\t1\t1"), nullptr);
        info = std::make_unique<game::TargetInfo>(row);
        blaster.Show(0, *info, {0.0f, 0.0f, 0.0f});
        targets.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            auto& target = engine.CreateGameObject("Target").AddComponent<game::TargetableEntity>();
            targets.push_back(&target);
            const float distance = i % 3 == 0 ? 40.0f : 5.0f + static_cast<float>(i % 7);
            target.Show(-1 - i, *info, {distance, 1.0f, 0.0f});
            model.DicEntityTarget().Add(target.EntityId(), target);
        }
        model.DicEntityTarget().Add(blaster.EntityId(), blaster);
    }

    game::DRTarget row;
    std::unique_ptr<game::TargetInfo> info;
    eng::Engine engine;
    game::TargetableEntity& blaster = engine.CreateGameObject("Blaster").AddComponent<game::TargetableEntity>();
    std::vector<game::TargetableEntity*> targets;
    game::DataTarget model;
};

void BM_BlastDamageApply(benchmark::State& state)
{
    Level level(static_cast<int>(state.range(0)));
    for (auto _ : state) level.model.BlastDamageApply(level.blaster, 20.0f, 1.0f);
    benchmark::DoNotOptimize(level.targets.front()->Health());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BlastDamageApply)->Arg(10)->Arg(100)->Arg(1000);

void BM_ChainCollection(benchmark::State& state)
{
    Level level(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto chain = level.model.CollectChainTargets(level.blaster, 20.0f);
        benchmark::DoNotOptimize(chain.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ChainCollection)->Arg(10)->Arg(100)->Arg(1000);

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
