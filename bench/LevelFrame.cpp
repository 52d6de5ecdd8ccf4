// Cost of one level frame with the scope open, the aim cast sweeping every frame: on shipped level
// 1 with area 1's real targets live, and on fixture targets (10 and 100 standing in front of the
// hide point); beside each, the bare sphere sweep the aim cast makes, over the same colliders.
#include <benchmark/benchmark.h>

#include <memory>

#include "game/core/GameManager.h"
#include "game/level/CameraRig.h"
#include "game/level/LevelControl.h"
#include "game/models/LevelSession.h"
#include "game/models/DataLevel.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataPlayer.h"
#include "game/models/DataTarget.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/framework/base/Log.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"
#include "tests/support/LevelFixture.h"

namespace {

using game::LevelState;

// A game standing in level 1 with the scope open by a tap on the HUD, whose crosshair is the cursor
// in the middle of the view.
class ScopedLevel {
public:
    // fixtureTargets < 0: the shipped level with its own targets; else fixture content with that
    // many extra targets in front of the hide point.
    explicit ScopedLevel(int fixtureTargets)
    {
        fw::Log::SetLevel(fw::LogLevel::Error);
        if (fixtureTargets >= 0) m_Assets = std::make_unique<test::FixtureAssets>();
        m_Game = std::make_unique<test::TestGame>(m_Assets ? m_Assets->Options() : game::LaunchOptions{});
        if (m_Assets) test::RegisterFixtureTypes(*m_Game);
        m_Ok = test::BootToMenu(*m_Game) && test::EnterLevel(*m_Game, 1) &&
               m_Game->StepUntil([] { return test::Level().GetLevelState() == LevelState::WaitingOpenScope; }, 3000) &&
               test::OpenScopeByTap(*m_Game) &&
               m_Game->StepUntil([] { return test::Level().GetLevelState() == LevelState::Normal; }, 120);
        if (m_Ok && fixtureTargets > 0) m_Ok = SpawnInFront(fixtureTargets);
        if (!m_Ok) return;
        m_Game->Step(30);  // the zoom settles
    }

    bool Ok() const { return m_Ok; }
    void Frame() { m_Game->Step(); }
    eng::Camera& Camera() { return *test::LevelProcedure(*m_Game).LevelCameraControl()->ShootCamera(); }
    eng::PhysicsWorld& Physics() { return m_Game->App().Engine().Physics(); }
    std::size_t LiveTargets() { return game::GetDataManager<game::DataTarget>()->DicEntityTarget().size(); }

private:
    // A grid of counted men 30 to 80 m out in the view, 2 m apart, a file of them down the middle.
    bool SpawnInFront(int count)
    {
        game::LevelControl& control = *test::LevelProcedure(*m_Game).GetLevelControl();
        game::DataTarget& targets = *game::GetDataManager<game::DataTarget>();
        const std::size_t before = targets.DicEntityTarget().size();
        for (int i = 0; i < count; ++i) control.SpawnTarget(1, nullptr);
        if (!m_Game->StepUntil([&] { return targets.DicEntityTarget().size() >= before + count; }, 120)) return false;
        const eng::Transform& view = Camera().transform();
        const eng::Vec3 forward = view.Rotation() * eng::Vec3{0.0f, 0.0f, 1.0f};
        const eng::Vec3 right = view.Rotation() * eng::Vec3{1.0f, 0.0f, 0.0f};
        int k = 0;
        const auto entries = targets.DicEntityTarget().Entries();
        for (std::size_t i = before; i < entries.size(); ++i, ++k) {
            const float depth = 30.0f + static_cast<float>(k / 10) * 5.0f;
            const float aside = (static_cast<float>(k % 10) - 5.0f) * 2.0f;
            eng::Vec3 at = view.Position() + forward * depth + right * aside;
            at.y = view.Position().y - 1.0f;
            entries[i].second->transform().SetPosition(at);
        }
        m_Game->Step();
        return true;
    }

    std::unique_ptr<test::FixtureAssets> m_Assets;
    std::unique_ptr<test::TestGame> m_Game;
    bool m_Ok = false;
};

// range(0): fixture targets (-1 = the shipped level's own).
void BM_ScopedLevelFrame(benchmark::State& state)
{
    ScopedLevel level(static_cast<int>(state.range(0)));
    if (!level.Ok()) {
        state.SkipWithError("the level did not reach the open scope");
        return;
    }
    for (auto _ : state) level.Frame();
    state.counters["targets"] = static_cast<double>(level.LiveTargets());
}
BENCHMARK(BM_ScopedLevelFrame)->Arg(-1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

// The aim cast's sweep alone, through the middle of the same view over the same colliders.
void BM_AimSweep(benchmark::State& state)
{
    ScopedLevel level(static_cast<int>(state.range(0)));
    if (!level.Ok()) {
        state.SkipWithError("the level did not reach the open scope");
        return;
    }
    eng::Ray ray = level.Camera().RayThroughScreenPoint(level.Camera().TargetSize() * 0.5f);
    ray.Direction = glm::normalize(ray.Direction);
    std::size_t hits = 0;
    for (auto _ : state) {
        const auto found =
            level.Physics().CastSphereAll(ray, game::CameraRig::CAST_RADIUS, game::CameraRig::CAST_DISTANCE,
                                          eng::Layers::kAimCastMask, eng::Triggers::Include);
        hits = found.size();
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK(BM_AimSweep)->Arg(-1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
