// The cost of the two ground shadows in a level frame: the player's and the targets' shadow
// cameras (one layer each into a 512 x 512 one-channel picture) and their projectors, through the
// desktop renderer on the software renderer of the offscreen driver. BM_LevelFrameShadows/0 is
// the frame without them, /1 with both.
#include "longshot/SourceTree.h"
#include <cstdlib>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <nlohmann/json.hpp>

#include "game/level/ProjectorShadow.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/engine/AssetCache.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Light.h"
#include "platform/engine/PrimitiveRenderer.h"
#include "platform/engine/Projector.h"

namespace {

// Builds one level scene over a hidden window and times whole frames of it, so the gap between the
// two runs is what the shadows add. The environment defaults are set during static initialisation,
// before main and so before the platform opens its window. Level's constructor then lays out the
// scene through Shape and, when asked, adds two projectors through AddShadow. Frame drives
// platform and engine together, and the benchmark calls it first for warm-up and then under the
// timer.
const bool g_Drivers = [] {
    // The last argument 0 keeps a value already in the environment, so a run can still choose
    // another driver from the shell.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();

struct Level {
    eng::Engine engine;
    std::unique_ptr<desk::DesktopPlatform> platform;

    // When no window opens, the constructor returns early with platform null and an empty scene,
    // so a caller must check platform before calling Frame.
    explicit Level(bool shadows)
    {
        desk::WindowOptions options;
        options.Size = {540, 960};
        options.Hidden = true;
        // With vsync on, a frame would wait for the display and the wait would hide the cost being
        // measured.
        options.Vsync = false;
        std::string why;
        platform = desk::DesktopPlatform::Open(options, why);
        if (!platform) return;
        platform->Attach(engine);
        engine.Assets().AddRoot(LONGSHOT_SOURCE_ASSETS);
        auto& camera = engine.CreateGameObject("camera");
        camera.transform().SetLocalPosition({0.0f, 6.0f, -20.0f});
        camera.transform().SetLocalEulerAngles({15.0f, 0.0f, 0.0f});
        camera.AddComponent<eng::Camera>();
        engine.CreateGameObject("Sun").AddComponent<eng::Light>();
        auto& ground = Shape(eng::PrimitiveShape::Plane, {0.0f, 0.0f, 0.0f}, eng::Layers::kShadowReceiver);
        ground.transform().SetLocalScale({40.0f, 1.0f, 40.0f});
        // Two rows of ten: i % 10 picks the column and the integer division i / 10 the row, so i =
        // 13 stands at x = -16, z = 42.
        for (int i = 0; i < 20; ++i) {
            auto& b =
                Shape(eng::PrimitiveShape::Cube,
                      {-40.0f + 8.0f * static_cast<float>(i % 10), 4.0f, 30.0f + 12.0f * static_cast<float>(i / 10)},
                      eng::Layers::kScenery);
            b.transform().SetLocalScale({6.0f, 8.0f, 6.0f});
        }
        eng::GameObject& player = Shape(eng::PrimitiveShape::Cube, {0.0f, 0.9f, -14.0f}, eng::Layers::kPlayer);
        for (int i = 0; i < 20; ++i)
            Shape(eng::PrimitiveShape::Cube, {-10.0f + static_cast<float>(i), 0.9f, 10.0f}, eng::Layers::kTargetModel);
        if (!shadows) return;
        AddShadow(true, player.transform());
        AddShadow(false, engine.Find("shape")->transform());
    }
    eng::GameObject& Shape(eng::PrimitiveShape shape, const eng::Vec3& at, int layer)
    {
        eng::GameObject& go = engine.CreateGameObject("shape");
        go.transform().SetLocalPosition(at);
        go.SetLayer(layer);
        go.AddComponent<eng::PrimitiveRenderer>(shape, eng::Vec4(0.7f, 0.7f, 0.65f, 1.0f));
        return go;
    }
    void AddShadow(bool player, eng::Transform& follow)
    {
        eng::GameObject& go = engine.CreateGameObject("shadow");
        go.transform().SetLocalEulerAngles({60.0f, 30.0f, 0.0f});
        go.AddComponent<eng::Projector>().SetFarClipPlane(40.0f);
        // The JSON library reads the outer braces as an object with one key and the inner pair of
        // strings as an array. Both projectors get the same two materials and differ in the flag
        // set below.
        auto& shadow = go.AddComponent<game::ProjectorShadow>(
            nlohmann::json{{"m_ShadowMatArr", {"materials/ShadowPlayer.json", "materials/ShadowTargets.json"}}});
        shadow.SetIsPlayer(player);
        shadow.SetFollow(&follow);
    }
    void Frame()
    {
        platform->Prepare(engine);
        engine.Tick(1.0f / 60.0f);
        // GL may return before the drawing is done; glFinish waits for it, so the rendering is
        // counted in the frame that asked for it.
        glFinish();
    }
};

void BM_LevelFrameShadows(benchmark::State& state)
{
    Level level(state.range(0) != 0);
    if (!level.platform) {
        state.SkipWithError("no GL window");
        return;
    }
    // Three untimed frames keep first-frame work out of the figures.
    for (int i = 0; i < 3; ++i) level.Frame();
    for (auto _ : state) level.Frame();
}
BENCHMARK(BM_LevelFrameShadows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
