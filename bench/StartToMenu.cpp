// A new player's start: the game made on a fresh data folder, stepped frame by frame through its
// start-up chain (launch, resource check, the preload of every table, layout and progress) until
// the menu is up and the splash is gone. Wall time per start, with the frames it took as a counter.
#include <benchmark/benchmark.h>

#include <memory>

#include "game/core/GameManager.h"
#include "game/frame/ui/SplashComponent.h"
#include "game/procedures/ProcedureMenu.h"
#include "platform/ui/Node.h"
#include "tests/game/frame/ProcedureTestSupport.h"
#include "tests/support/TestGame.h"

namespace {

void BM_StartToMenu(benchmark::State& state)
{
    int frames = 0, runs = 0;
    std::unique_ptr<test::TestGame> last;
    for (auto _ : state) {
        // The previous run's shut-down is not a start's cost.
        state.PauseTiming();
        last.reset();
        state.ResumeTiming();
        last = std::make_unique<test::TestGame>();
        test::TestGame& game = *last;
        test::ReadAssetsInUpdate(game);
        int n = 0;
        for (; n < 1200; ++n) {
            const game::SplashComponent* splash = game::GameManager::Splash();
            const ui::Node* cover = splash != nullptr ? splash->SplashRoot() : nullptr;
            if (test::InProcedure<game::ProcedureMenu>(game) && (cover == nullptr || !cover->ActiveInHierarchy()))
                break;
            game.Step();
        }
        if (n == 1200) {
            state.SkipWithError("the menu never came up");
            break;
        }
        frames += n;
        ++runs;
    }
    state.counters["frames"] = runs > 0 ? static_cast<double>(frames) / runs : 0.0;
}
BENCHMARK(BM_StartToMenu)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
