// The desktop renderer's cost per frame, on the software renderer of the offscreen driver.
//
// BM_LevelFrame: a level-sized scene at 1080 x 1920 (ground, 40 buildings, 30 skinned men, the
// HUD); the counter vs_one_batch is its frame time over that of one untextured batch with the
// same vertex count, so machines of other speeds compare. BM_InterfaceWalk: the CPU part of the
// interface pass (the walk and the batching, no GL) over a HUD-sized tree.
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/GlyphAtlas.h"
#include "platform/desktop/UIDrawList.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Light.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/MeshFilter.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/PrimitiveRenderer.h"
#include "platform/engine/RenderWorld.h"
#include "platform/engine/Shaders.h"
#include "platform/engine/SkinnedMeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRoot.h"

namespace {

// Runs while the program's globals are initialised, before main, so the variables are in place
// when SDL first looks for a driver. The last argument 0 keeps a value already set in the
// environment, which lets a run choose another driver.
const bool g_Drivers = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();

// A man of two bones: a box of `rings` rings of 8 vertices from y = 0 to 1.8, the upper half on
// the second bone.
std::shared_ptr<eng::Mesh> ManMesh(int rings)
{
    auto mesh = std::make_shared<eng::Mesh>("man");
    std::vector<eng::Vec3> v, n;
    std::vector<eng::Mesh::Joints> j;
    std::vector<eng::Vec4> w;
    std::vector<std::uint32_t> idx;
    for (int r = 0; r < rings; ++r) {
        // Spreads the rings evenly from 0 to 1.8. The divisor is `rings - 1`, so at least two
        // rings are needed.
        const float y = 1.8f * static_cast<float>(r) / static_cast<float>(rings - 1);
        for (int k = 0; k < 8; ++k) {
            const float a = 6.2831853f * static_cast<float>(k) / 8.0f;
            v.push_back({0.25f * std::cos(a), y, 0.25f * std::sin(a)});
            n.push_back({std::cos(a), 0.0f, std::sin(a)});
            // With 60 rings, ring 29 lies at about 0.885 and follows joint 0, while ring 30 at
            // about 0.915 follows joint 1.
            j.push_back({y < 0.9f ? 0 : 1, 0, 0, 0});
            // Full weight on one joint: each half moves rigidly, and only the faces between rings
            // 29 and 30 stretch.
            w.push_back({1.0f, 0.0f, 0.0f, 0.0f});
        }
    }
    for (int r = 0; r + 1 < rings; ++r)
        for (int k = 0; k < 8; ++k) {
            // The modulo closes the ring: after vertex 7 comes vertex 0 of the same ring. Adding 8
            // gives the same corner one ring higher.
            const auto a = static_cast<std::uint32_t>(r * 8 + k), b = static_cast<std::uint32_t>(r * 8 + (k + 1) % 8);
            // Two triangles per side face. 60 rings give 480 vertices and 59 * 8 * 2 = 944
            // triangles; the top and bottom stay open.
            idx.insert(idx.end(), {a, b, b + 8, a, b + 8, a + 8});
        }
    mesh->SetVertices(v);
    mesh->SetNormals(n);
    mesh->SetSkin(j, w);
    mesh->AddSubmesh(idx);
    return mesh;
}

// The measured scene with its window and HUD. Members are destroyed in reverse order, so the
// platform goes before the engine.
struct Level {
    eng::Engine engine;
    std::unique_ptr<desk::DesktopPlatform> platform;
    ui::UIRoot ui{glm::vec2(1080.0f, 1920.0f)};
    // Sum over the ground, buildings and men, used to size the comparison batch. The HUD's
    // geometry is not counted.
    std::size_t vertices = 0;

    Level()
    {
        desk::WindowOptions options;
        options.Size = {1080, 1920};
        options.Hidden = true;
        options.Vsync = false;
        std::string why;
        platform = desk::DesktopPlatform::Open(options, why);
        // Without a window the scene stays empty and `platform` null; Frame dereferences it, so a
        // caller must check first.
        if (!platform) return;
        platform->Attach(engine);
        auto& camera = engine.CreateGameObject("camera");
        camera.transform().SetLocalPosition({0.0f, 8.0f, -40.0f});
        camera.transform().SetLocalEulerAngles({10.0f, 0.0f, 0.0f});
        camera.AddComponent<eng::Camera>();
        auto& sun = engine.CreateGameObject("Sun");
        sun.transform().SetLocalEulerAngles({50.0f, 30.0f, 0.0f});
        sun.AddComponent<eng::Light>();
        engine.GetRenderSettings().Fog = true;
        auto& ground = engine.CreateGameObject("ground");
        ground.transform().SetLocalScale({40.0f, 1.0f, 40.0f});
        auto& g =
            ground.AddComponent<eng::PrimitiveRenderer>(eng::PrimitiveShape::Plane, eng::Vec4(0.6f, 0.5f, 0.3f, 1.0f));
        vertices += g.DrawnMesh()->VertexCount();
        for (int i = 0; i < 40; ++i) {
            auto& b = engine.CreateGameObject("building");
            // Four rows of ten: building 13 is in column 3 of row 1, at x = -24 and z = 35.
            b.transform().SetLocalPosition(
                {-60.0f + 12.0f * static_cast<float>(i % 10), 5.0f, 20.0f + 15.0f * static_cast<float>(i / 10)});
            b.transform().SetLocalScale({8.0f, 10.0f, 8.0f});
            auto& r =
                b.AddComponent<eng::PrimitiveRenderer>(eng::PrimitiveShape::Cube, eng::Vec4(0.7f, 0.7f, 0.65f, 1.0f));
            vertices += r.DrawnMesh()->VertexCount();
        }
        // All 30 men share this one mesh, but each gets a material and bones of his own.
        const auto man = ManMesh(60);
        for (int i = 0; i < 30; ++i) {
            auto& root = engine.CreateGameObject("man");
            root.transform().SetLocalPosition({-30.0f + 2.0f * static_cast<float>(i), 0.0f, 10.0f});
            auto& hips = engine.CreateGameObject("hips");
            hips.transform().SetParent(&root.transform());
            auto& chest = engine.CreateGameObject("chest");
            chest.transform().SetParent(&hips.transform());
            chest.transform().SetLocalPosition({0.0f, 0.9f, 0.0f});
            // The tilt makes the chest differ from its bind pose, so skinning visibly bends the
            // upper half instead of reproducing the mesh unchanged.
            chest.transform().SetLocalEulerAngles({0.0f, 0.0f, 20.0f});
            auto& skin = root.AddComponent<eng::SkinnedMeshRenderer>();
            skin.SetSharedMesh(man);
            skin.SetMaterial(std::make_shared<eng::Material>(eng::shaders::kLit));
            // Inverse bind matrices in the order of the bones. The chest rests at height 0.9, so
            // its matrix moves vertices down by 0.9, and the 20 degree turn then pivots about that
            // height.
            skin.SetBones({&hips.transform(), &chest.transform()},
                          {glm::mat4(1.0f), glm::translate(glm::mat4(1.0f), {0.0f, -0.9f, 0.0f})});
            // The shared mesh is counted once per man, as it is drawn that often: 30 * 480 = 14400
            // vertices.
            vertices += man->VertexCount();
        }
        // The panels run along a diagonal, from (-400, -800) to (380, 760), each with a text label
        // as its child.
        for (int i = 0; i < 40; ++i) {
            ui::Node& n = ui.RootNode().AddChild("hud");
            n.Transform().SetAnchoredPosition(
                {-400.0f + 20.0f * static_cast<float>(i), -800.0f + 40.0f * static_cast<float>(i)});
            n.AddComponent<ui::Image>().SetColor({0.2f, 0.2f, 0.2f, 0.6f});
            ui::Node& t = n.AddChild("label");
            auto& text = t.AddComponent<ui::Text>();
            text.SetText("Ammo 12/30");
            text.SetFontSize(36);
        }
        // Drawing the interface from the render stage puts its cost inside engine.Tick, and so
        // inside the measured frame.
        engine.AddHook(eng::FrameStage::Render, [this](const eng::Time&) { platform->DrawInterface(ui); });
    }
    void Frame()
    {
        platform->Prepare(engine);
        engine.Tick(1.0f / 60.0f);
        // GL calls may return before their work is done; glFinish waits for it, so the time covers
        // the drawing and not just the issuing of commands.
        glFinish();
    }
};

// One untextured, unlit batch of `vertices` vertices at the same size, drawn alone.
double OneBatchSeconds(std::size_t vertices)
{
    eng::Engine engine;
    desk::WindowOptions options;
    options.Size = {1080, 1920};
    options.Hidden = true;
    options.Vsync = false;
    std::string why;
    auto platform = desk::DesktopPlatform::Open(options, why);
    // Zero stands for "not measured", and BM_LevelFrame then leaves its ratio out.
    if (!platform) return 0.0;
    platform->Attach(engine);
    auto& camera = engine.CreateGameObject("camera");
    camera.transform().SetLocalPosition({0.0f, 0.0f, -10.0f});
    camera.AddComponent<eng::Camera>();
    auto mesh = std::make_shared<eng::Mesh>("batch");
    std::vector<eng::Vec3> v;
    std::vector<std::uint32_t> idx;
    for (std::size_t i = 0; i < vertices; ++i) {
        const float x = static_cast<float>(i % 100) * 0.1f - 5.0f, y = static_cast<float>(i / 100 % 100) * 0.1f - 5.0f;
        v.push_back({x, y, 0.0f});
    }
    for (std::uint32_t i = 0; i + 2 < vertices; i += 3) idx.insert(idx.end(), {i, i + 1, i + 2});
    mesh->SetVertices(v);
    mesh->AddSubmesh(idx);
    auto& go = engine.CreateGameObject("batch");
    go.AddComponent<eng::MeshFilter>(mesh);
    go.AddComponent<eng::MeshRenderer>().SetMaterial(std::make_shared<eng::Material>(eng::shaders::kUnlit));
    const auto frame = [&] {
        platform->Prepare(engine);
        engine.Tick(1.0f / 60.0f);
        // The same wait as in Level::Frame, so that both sides of the ratio are timed to the same
        // point.
        glFinish();
    };
    // Three frames before the clock starts keep first-use work, such as uploads and shader builds,
    // out of the average.
    for (int i = 0; i < 3; ++i) frame();
    constexpr int kFrames = 20;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i) frame();
    platform->Detach(engine);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kFrames;
}

void BM_LevelFrame(benchmark::State& state)
{
    double batch = 0.0;
    std::size_t vertices = 0;
    {
        // Built only to learn the vertex count and whether a window can be opened. The block
        // destroys it before OneBatchSeconds opens its own, so the two don't exist side by side.
        Level probe;
        vertices = probe.vertices;
        if (!probe.platform) {
            state.SkipWithError("no GL window");
            return;
        }
    }
    // Measured before the real level exists, so that scene takes no part in the batch's time.
    batch = OneBatchSeconds(vertices);
    Level level;
    // Warm-up frames, as for the single batch.
    for (int i = 0; i < 3; ++i) level.Frame();
    const auto start = std::chrono::steady_clock::now();
    long frames = 0;
    for (auto _ : state) {
        level.Frame();
        ++frames;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["vertices"] = static_cast<double>(vertices);
    // Mean frame time over the batch's: 100 frames in 2 s are 0.02 s each, and against a batch of
    // 0.005 s the counter reads 4. The guards avoid dividing by zero.
    if (batch > 0.0 && frames > 0) state.counters["vs_one_batch"] = seconds / static_cast<double>(frames) / batch;
    // Done while the level is whole, before its members are destroyed at the end of the function.
    level.platform->Detach(level.engine);
}
// Wall-clock time, because a software renderer may work on other threads, whose time the default
// CPU measure of the main thread would miss.
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// Needs no window or GL context: the tree, the glyph atlas and the draw list are plain local
// objects.
void BM_InterfaceWalk(benchmark::State& state)
{
    ui::UIRoot root{glm::vec2(1080.0f, 1920.0f)};
    const int widgets = static_cast<int>(state.range(0));
    for (int i = 0; i < widgets; ++i) {
        ui::Node& n = root.RootNode().AddChild("widget");
        // Twenty widgets to a row: widget 45 is in column 5 of row 2, at (-200, -680).
        n.Transform().SetAnchoredPosition(
            {static_cast<float>(i % 20) * 40.0f - 400.0f, static_cast<float>(i / 20) * 60.0f - 800.0f});
        auto& image = n.AddComponent<ui::Image>();
        // Mixes the contents by index: 100 widgets give 34 icons, 66 panels and 25 labels, each
        // label with a text of its own.
        image.SetSpriteName(i % 3 == 0 ? "icon" : "panel");
        if (i % 4 == 0) n.AddChild("label").AddComponent<ui::Text>().SetText("x" + std::to_string(i));
    }
    desk::GlyphAtlas glyphs;
    desk::UIDrawList list;
    list.Build(root, glyphs);  // glyphs rendered once, as after the first frame
    for (auto _ : state) {
        list.Build(root, glyphs);
        // Uses the result, so the optimiser can't discard the build.
        benchmark::DoNotOptimize(list.Batches().data());
    }
    // Taken from the last build. The tree does not change between iterations, so the count stands
    // for the whole run.
    state.counters["batches"] = static_cast<double>(list.Batches().size());
    // Counts widgets, which makes the rates at both sizes directly comparable.
    state.SetItemsProcessed(state.iterations() * widgets);
}
// Two tree sizes, a factor of four apart, show whether the cost grows in step with the number of
// widgets.
BENCHMARK(BM_InterfaceWalk)->Arg(100)->Arg(400);

}  // namespace

BENCHMARK_MAIN();
