/*
 * Runs whole frames against a backend that draws nothing and records what it was handed, then
 * reads those records to check the order of cameras, their targets, the blits and the renderers
 * each camera sees. The records cover one frame: a Tick replaces them, so values needed later are
 * copied first. ScreenEffect shows the full path of an image effect, from borrowing a target
 * before the camera draws to giving it back after the blit. The last test works on a target pool
 * directly, without an engine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Light.h"
#include "platform/engine/Material.h"
#include "platform/engine/PrimitiveRenderer.h"
#include "platform/engine/Projector.h"
#include "platform/engine/RenderTarget.h"

namespace {

using eng::Camera;
using eng::Engine;
using eng::NullRenderBackend;
using eng::Vec3;

// An image effect in the way the game writes them: the camera draws into a temporary picture,
// which is then drawn to the screen through a material.
struct ScreenEffect : eng::Behaviour {
    ScreenEffect(eng::GameObject& go, std::shared_ptr<eng::Material> m) : Behaviour(go), material(std::move(m)) {}
    // Runs before the camera draws, so the target set here already holds for this frame. The
    // picture is kept in a member because the second hook has to blit and return the same one.
    void OnBeforeRender(Camera& camera) override
    {
        log.push_back("before");
        const eng::Vec2 screen = engine().Render().ScreenSize();
        frame = engine().Render().TakeTemporary({.Width = int(screen.x), .Height = int(screen.y), .DepthBits = 24});
        camera.SetTargetTexture(frame);
    }
    // The order matters. The camera is put back on the screen first, so it keeps no hold on a
    // borrowed picture. The picture is returned only after the blit, which still reads from it.
    void OnAfterRender(Camera& camera) override
    {
        log.push_back("after");
        camera.SetTargetTexture(nullptr);
        // A null destination means the screen, recorded as target 0.
        engine().Render().Blit(frame.get(), nullptr, material.get(), 0);
        engine().Render().ReturnTemporary(frame);
        frame.reset();
    }
    Engine& engine() { return gameObject().engine(); }
    std::shared_ptr<eng::Material> material;
    std::shared_ptr<eng::RenderTarget> frame;
    // Grows by two entries for each frame in which the hooks run.
    std::vector<std::string> log;
};

TEST(RenderStage, AnEffectTakesItsTargetDrawsThroughItAndBlitsToTheScreenAfterADeepCamera)
{
    Engine engine;
    auto& main = engine.CreateGameObject("Main");
    main.AddComponent<Camera>().SetDepth(0);
    auto night = std::make_shared<eng::Material>("NightVision");
    auto& effect = main.AddComponent<ScreenEffect>(night);
    auto& shadow = engine.CreateGameObject("Shadow");
    Camera& shadowCamera = shadow.AddComponent<Camera>();
    shadowCamera.SetDepth(-100);
    // Taken by the test and held to the end, so it is the one target still counted as taken below.
    auto shadowTarget =
        engine.Render().TakeTemporary({.Width = 512, .Height = 512, .Format = eng::RenderTargetFormat::R8});
    shadowCamera.SetTargetTexture(shadowTarget);

    engine.Tick(1.0f / 60);
    const NullRenderBackend& null = engine.Render().NullBackend();
    ASSERT_EQ(null.Cameras().size(), 2u);
    EXPECT_EQ(null.Cameras()[0].Object, "Shadow");  // created later, drawn first by depth
    EXPECT_EQ(null.Cameras()[0].Target, shadowTarget->Id());
    EXPECT_EQ(null.Cameras()[1].Object, "Main");
    ASSERT_EQ(null.Blits().size(), 1u);
    // Copied out as a number, because the next Tick overwrites the record it comes from.
    const std::uint64_t firstFrame = null.Cameras()[1].Target;
    EXPECT_NE(firstFrame, 0u);
    EXPECT_EQ(null.Blits()[0].Source, firstFrame);
    EXPECT_EQ(null.Blits()[0].Target, 0u);  // the screen
    EXPECT_EQ(null.Blits()[0].UsedMaterial, night.get());
    EXPECT_EQ(null.Blits()[0].Pass, 0);
    // The blit comes after the camera drew into the picture.
    ASSERT_EQ(null.Events().size(), 3u);
    // Two cameras and one blit make three events, so the blit being last means both cameras had
    // drawn.
    EXPECT_EQ(null.Events()[2].What, NullRenderBackend::Event::Kind::Blit);
    EXPECT_EQ(effect.log, (std::vector<std::string>{"before", "after"}));
    // Only the shadow's own target is still out; the effect's came back and serves the next frame.
    EXPECT_EQ(engine.Render().TemporaryPool().TakenCount(), 1u);
    engine.Tick(1.0f / 60);
    // The same id shows that the returned picture was handed out again instead of a new one being
    // made.
    EXPECT_EQ(null.Cameras()[1].Target, firstFrame);

    // Switched off, the effect's hooks stop and the camera draws to the screen.
    effect.SetEnabled(false);
    engine.Tick(1.0f / 60);
    // The last OnAfterRender had cleared the camera's target, so nothing has to be undone when the
    // effect is switched off.
    EXPECT_EQ(null.Cameras()[1].Target, 0u);
    EXPECT_TRUE(null.Blits().empty());
    // Two frames with two hooks each gave four entries, and the third frame added none.
    EXPECT_EQ(effect.log.size(), 4u);
}

TEST(RenderStage, EachCameraSeesTheVisibleRenderersOfItsLayersInsideItsView)
{
    Engine engine;
    Camera& camera = engine.CreateGameObject("cam").AddComponent<Camera>();
    // Two layers are let through, so the test shows that a mask can combine layers as well as
    // exclude one.
    camera.SetCullingMask(eng::Layers::MaskOf(eng::Layers::kDefault) | eng::Layers::MaskOf(eng::Layers::kPlayer));
    const auto make = [&](const char* name, Vec3 at, int layer) -> eng::PrimitiveRenderer& {
        auto& go = engine.CreateGameObject(name);
        go.transform().SetPosition(at);
        go.SetLayer(layer);
        return go.AddComponent<eng::PrimitiveRenderer>();
    };
    // Kept by reference, since its material is compared with the hand-over further down.
    auto& ahead = make("ahead", {0, 0, 10}, eng::Layers::kDefault);
    make("player", {1, 0, 5}, eng::Layers::kPlayer);
    // Stands at the same place as the first object, so only its layer can keep it out. The next
    // ones each fail for one other reason: behind the camera, too far, too far aside, disabled,
    // without materials, or under an inactive parent.
    make("other layer", {0, 0, 10}, eng::Layers::kScenery);
    make("behind", {0, 0, -10}, eng::Layers::kDefault);
    make("beyond far", {0, 0, 2000}, eng::Layers::kDefault);
    make("off to the side", {50, 0, 10}, eng::Layers::kDefault);
    make("disabled", {0, 0, 12}, eng::Layers::kDefault).SetEnabled(false);
    make("no materials", {0, 0, 12}, eng::Layers::kDefault).SetMaterials({});
    auto& hidden = make("inactive parent's child", {0, 0, 12}, eng::Layers::kDefault);
    auto& parent = engine.CreateGameObject("parent");
    hidden.transform().SetParent(&parent.transform());
    parent.SetActive(false);
    // Partly inside: its box reaches into the view.
    auto& edge = make("edge", {0, 0, 10}, eng::Layers::kDefault);
    edge.transform().SetPosition({4.5f, 0, 10});  // centre outside the view, box inside
    // Four times as wide, so its near side reaches back towards the axis. A test of the centre
    // alone would drop it.
    edge.transform().SetLocalScale({4, 1, 1});
    engine.CreateGameObject("sun").AddComponent<eng::Light>();
    engine.CreateGameObject("off light").AddComponent<eng::Light>().SetEnabled(false);
    auto& projector = engine.CreateGameObject("shadow").AddComponent<eng::Projector>();
    // The projector is given a material before the frame runs, and the count below expects it to
    // be handed over.
    projector.SetMaterial(std::make_shared<eng::Material>("Shadow"));

    engine.Tick(1.0f / 60);
    const auto& cams = engine.Render().NullBackend().Cameras();
    ASSERT_EQ(cams.size(), 1u);
    std::vector<std::string> seen;
    for (const eng::Renderer* r : cams[0].Renderers) seen.push_back(r->gameObject().Name());
    // The names come in the order the objects were created, with the rejected ones left out.
    EXPECT_EQ(seen, (std::vector<std::string>{"ahead", "player", "edge"}));
    EXPECT_EQ(cams[0].Lights, 1u);
    EXPECT_EQ(cams[0].Projectors, 1u);

    // The hand-over carries the materials and the place of each renderer.
    const eng::CameraFrame frame = engine.Render().BuildFrame(camera, engine.GetRenderSettings());
    ASSERT_FALSE(frame.Renderers.empty());
    EXPECT_EQ(frame.Renderers[0].Materials.size(), 1u);
    EXPECT_EQ(frame.Renderers[0].Materials[0], ahead.GetMaterial());
    // Column 3 of a glm matrix holds the translation, so this is the object's world position.
    EXPECT_EQ(Vec3(frame.Renderers[0].LocalToWorld[3]), Vec3(0, 0, 10));
    // Compares addresses: the frame points at the engine's own settings and does not copy them.
    EXPECT_EQ(frame.Settings, &engine.GetRenderSettings());

    // A disabled camera draws nothing; so does a destroyed one from the next frame.
    camera.SetEnabled(false);
    engine.Tick(1.0f / 60);
    EXPECT_TRUE(engine.Render().NullBackend().Cameras().empty());
}

TEST(RenderStage, TemporaryTargetsAreReusedByDescriptionAndDroppedWhenIdle)
{
    eng::RenderTargetPool pool;
    const eng::RenderTargetDesc small{.Width = 135, .Height = 240, .Filter = eng::FilterMode::Bilinear};
    auto a = pool.TakeTemporary(small);
    auto b = pool.TakeTemporary(small);
    EXPECT_NE(a, b);  // both out at once
    pool.ReturnTemporary(a);
    // If the second return listed the target again, two later callers could be given the same
    // picture.
    pool.ReturnTemporary(a);  // twice is harmless
    auto c = pool.TakeTemporary({.Width = 135, .Height = 240, .Filter = eng::FilterMode::Point, .Name = "blur"});
    EXPECT_EQ(c, a);  // sampling and name do not make another picture
    // The reused picture takes on the filter and name of the new request and does not keep those
    // it was first made with.
    EXPECT_EQ(c->Desc().Filter, eng::FilterMode::Point);
    EXPECT_EQ(c->Name(), "blur");
    // Depth bits do count as part of the description, so the same size with a depth buffer is a
    // separate target.
    auto d = pool.TakeTemporary({.Width = 135, .Height = 240, .DepthBits = 24});
    EXPECT_NE(d, a);
    EXPECT_NE(d, b);
    pool.ReturnTemporary(b);
    // c is the same target as a, so these three returns cover all that was taken.
    pool.ReturnTemporary(c);
    pool.ReturnTemporary(d);
    // The loop runs kKeepFrames + 1 times, one frame longer than an idle target is kept. The test
    // still holds its pointers, so the counts show what the pool lists and not which pictures
    // exist.
    for (int i = 0; i <= eng::RenderTargetPool::kKeepFrames; ++i) pool.EndFrame();
    EXPECT_EQ(pool.FreeCount(), 0u);
    EXPECT_EQ(pool.TakenCount(), 0u);
}

}  // namespace
