// Cost of the gun models in the running game: a fully fitted gun assembled cold (caches released,
// its loads stepped to the end) and from the cache (done inside the call), a swap between two
// builds of one gun on the same body, and the copy of an assembled body that the player holds.
#include <benchmark/benchmark.h>

#include <memory>

#include "game/core/GameManager.h"
#include "game/level/GunAssembly.h"
#include "game/level/GunModelComponent.h"
#include "game/level/NewGunEntity.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"

namespace {

using game::GunPartKind;
using Parts = game::GunAssembly::PartMap;

// Gun 9 with a part in every slot, and the same gun with other choices.
const Parts kFitted{{GunPartKind::GunFrame, 1001}, {GunPartKind::GunStock, 2003}, {GunPartKind::GunBarrel, 3003},
                    {GunPartKind::Magazine, 4002}, {GunPartKind::GunSight, 5004}, {GunPartKind::Attachments, 6002},
                    {GunPartKind::Bolt, 8001}};
const Parts kOther{{GunPartKind::GunFrame, 1001}, {GunPartKind::GunStock, 2001}, {GunPartKind::GunBarrel, 3001},
                   {GunPartKind::Magazine, 4001}, {GunPartKind::GunSight, 5002}, {GunPartKind::Attachments, 6001},
                   {GunPartKind::Bolt, 8001}};
constexpr int kGun = 9;

struct Menu {
    Menu()
    {
        test::BootToMenu(game);
        models = game::GameManager::GunModel();
        game.StepUntil([this] { return models->IsMenuGunReady(); }, 60);
    }
    std::shared_ptr<game::GunAssembly> Load(const Parts& parts)
    {
        bool done = false;
        models->LoadGunWithParts(
            kGun, [&done] { done = true; }, parts);
        game.StepUntil([&done] { return done; }, 60);
        return models->GetAssembly(game::GunModelComponent::GetBuildKey(kGun, parts));
    }
    test::TestGame game;
    game::GunModelComponent* models = nullptr;
};

void BM_AssembleCold(benchmark::State& state)
{
    Menu menu;
    for (auto _ : state) {
        state.PauseTiming();
        menu.models->ReleaseUnusedModels();
        menu.game.Step();
        state.ResumeTiming();
        std::shared_ptr<game::GunAssembly> assembly = menu.Load(kFitted);
        assembly->Assemble(true, {});
        benchmark::DoNotOptimize(assembly->GunModel());
    }
}
BENCHMARK(BM_AssembleCold)->Unit(benchmark::kMillisecond);

void BM_AssembleCached(benchmark::State& state)
{
    Menu menu;
    std::shared_ptr<game::GunAssembly> assembly = menu.Load(kFitted);
    for (auto _ : state) {
        bool done = false;
        assembly->Assemble(true, [&done] { done = true; });
        benchmark::DoNotOptimize(done);
    }
}
BENCHMARK(BM_AssembleCached)->Unit(benchmark::kMicrosecond);

void BM_SwapBuilds(benchmark::State& state)
{
    Menu menu;
    std::shared_ptr<game::GunAssembly> fitted = menu.Load(kFitted);
    std::shared_ptr<game::GunAssembly> other = menu.Load(kOther);
    bool flip = false;
    for (auto _ : state) {
        (flip ? fitted : other)->Assemble(true, {});
        flip = !flip;
    }
}
BENCHMARK(BM_SwapBuilds)->Unit(benchmark::kMicrosecond);

void BM_SpawnModelCopy(benchmark::State& state)
{
    Menu menu;
    std::shared_ptr<game::GunAssembly> assembly = menu.Load(kFitted);
    eng::Engine& engine = menu.models->gameObject().engine();
    eng::GameObject& hand = engine.CreateGameObject("GunPoint");
    for (auto _ : state) {
        game::NewGunEntity* copy = nullptr;
        assembly->SpawnModel(hand.transform(), [&copy](game::NewGunEntity* c) { copy = c; });
        benchmark::DoNotOptimize(copy);
        state.PauseTiming();
        if (copy != nullptr) engine.Destroy(copy->gameObject());
        menu.game.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SpawnModelCopy)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
