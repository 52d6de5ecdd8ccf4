// The whole content generator's run, in memory: CI reruns it on every test run, so it must stay
// a matter of seconds.
#include <benchmark/benchmark.h>

#include "tools/contentgen/Generate.h"

static void BM_GenerateAllContent(benchmark::State& state)
{
    for (auto _ : state) {
        const contentgen::FileSet files = contentgen::GenerateAll();
        benchmark::DoNotOptimize(files.Files().size());
    }
}
BENCHMARK(BM_GenerateAllContent)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
