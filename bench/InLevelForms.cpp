// One frame of a level with the in-level forms at their busiest: three 30-coin payouts in flight
// to the coin bar while the tutorial overlay rebuilds its opening.
#include <benchmark/benchmark.h>

#include "game/core/GameManager.h"
#include "game/events/FlyCoinEventArgs.h"
#include "game/frame/ui/UIExtension.h"
#include "game/models/DataUIGuidance.h"
#include "game/ui/battle/FlyCoinDispatcher.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"

namespace {

void BM_CoinsInFlightOverTheTutorial(benchmark::State& state)
{
    test::TestGame game;
    test::BootToMenu(game);
    test::EnterLevel(game, 1);
    game.Step(30);
    fw::UIComponent* ui = game::GameManager::UI();
    game::UIExtension::OpenUIForm(ui, game::UIFormId::UIGuidanceForm, game::LeadStage::DragShoot);
    if (!game::UIExtension::HasUIForm(ui, game::UIFormId::UITopCoinForm))
        game::UIExtension::OpenUIForm(ui, game::UIFormId::UITopCoinForm);
    game.Step(2);
    for (auto _ : state) {
        if (game::FlyCoinDispatcher::UnlandedAmount() <= 0.0) {
            state.PauseTiming();
            for (const char* key : {"a", "b", "c"})
                test::Fire(game::FlyCoinEventArgs::Create(30.0, {540.0f, 900.0f, 0.0f}, key, nullptr));
            game.Step();
            state.ResumeTiming();
        }
        game.Step();
    }
}
BENCHMARK(BM_CoinsInFlightOverTheTutorial)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
