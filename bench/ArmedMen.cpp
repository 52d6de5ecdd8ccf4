// Cost of the armed men on the shipped figures: one frame of 30 men patrolling their paths, one frame
// of 30 men attacking (turning, aiming, firing bursts), each with its state machine, animator and IK
// aim point, and a round of showing and hiding 30 men from the pool.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/framework/base/Log.h"
#include "tests/game/targets/HumanTargetFixture.h"

namespace {

using namespace game;

// The test fixture's level and entity layer, set up once per benchmark.
class Level final : public game::testing::HumanTargetFixture {
public:
    Level()
    {
        fw::Log::SetLevel(fw::LogLevel::Error);
        SetUp();
        ToNormal();
    }
    ~Level() override { TearDown(); }
    void TestBody() override {}

    std::vector<TerroristTarget*> ShowMen(int count, bool patrol)
    {
        std::vector<TerroristTarget*> men;
        for (int i = 0; i < count; ++i) {
            const float x = static_cast<float>(i % 10) * 4.0f - 18.0f;
            const float z = static_cast<float>(i / 10) * 6.0f;
            ShowArgs args{.posture = patrol ? Posture::Stand : Posture::Crouch, .at = {x, 0.0f, z}};
            if (patrol) args.patrol = &Path({{x, 0.0f, z}, {x, 0.0f, z + 5.0f}}, 5.0f);
            men.push_back(&Show(args));
        }
        return men;
    }
    void Tick(int frames) { Frames(frames); }
    void PlayerShoots() { Targets().SetPlayerShoot(true); }
    void HideAll(const std::vector<TerroristTarget*>& men)
    {
        for (TerroristTarget* man : men) Hide(*man);
        Frames(1);
    }
};

void BM_PatrollingMenFrame(benchmark::State& state)
{
    Level level;
    level.ShowMen(30, true);
    level.Tick(120);  // every man on his way
    for (auto _ : state) level.Tick(1);
}
BENCHMARK(BM_PatrollingMenFrame)->Unit(benchmark::kMicrosecond);

void BM_AttackingMenFrame(benchmark::State& state)
{
    Level level;
    level.ShowMen(30, false);
    level.PlayerShoots();
    level.Tick(90);  // turned toward the player
    for (auto _ : state) level.Tick(1);
}
BENCHMARK(BM_AttackingMenFrame)->Unit(benchmark::kMicrosecond);

void BM_ShowAndHideThirtyMen(benchmark::State& state)
{
    Level level;
    level.HideAll(level.ShowMen(30, false));  // the pool holds thirty
    for (auto _ : state) level.HideAll(level.ShowMen(30, false));
}
BENCHMARK(BM_ShowAndHideThirtyMen)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
