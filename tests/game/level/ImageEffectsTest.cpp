// The kill camera's blur, night vision and the projector shadow, headless: what they ask of the
// engine's camera hooks and temporary pictures, frame by frame.
#include "longshot/SourceTree.h"
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/level/DeferredNightVisionEffect.h"
#include "game/level/KillTimeBlur.h"
#include "game/level/ProjectorShadow.h"
#include "platform/engine/AssetCache.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/NullRenderBackend.h"
#include "platform/engine/Projector.h"
#include "platform/engine/RenderTarget.h"
#include "platform/engine/RenderWorld.h"
#include "platform/engine/Shaders.h"
#include "platform/engine/Transform.h"

namespace game {
namespace {

namespace sh = eng::shaders;

class ImageEffects : public ::testing::Test {
protected:
    ImageEffects()
    {
        engine.Assets().AddRoot(LONGSHOT_SOURCE_ASSETS);
        engine.Render().SetScreenSize(540, 960);
    }
    eng::Camera& AddCamera(const char* name = "camera")
    {
        return engine.CreateGameObject(name).AddComponent<eng::Camera>();
    }
    const eng::NullRenderBackend& Backend() { return engine.Render().NullBackend(); }
    eng::Engine engine;
};

// The blur: the camera draws into a screen-size picture with depth; a copy goes into one of two
// eighth-size pictures, pass 0 blurs it into the other, pass 1 lays it over the frame on the
// screen; every picture goes back to the pool within the frame.
TEST_F(ImageEffects, TheBlurDrawsThroughTwoEighthSizePicturesAndGivesEveryOneBack)
{
    eng::Camera& camera = AddCamera();
    auto& blur = camera.gameObject().AddComponent<KillTimeBlur>(
        nlohmann::json{{"material", "materials/RadialBlur.json"}, {"sampleDist", 0.1}, {"sampleStrength", 2.09}});
    ASSERT_NE(blur.m_RadialBlur_Material, nullptr);
    for (int pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE(pass);
        engine.Tick(1.0f / 60.0f);
        const auto& cameras = Backend().Cameras();
        ASSERT_EQ(cameras.size(), 1u);
        EXPECT_NE(cameras[0].Target, 0u) << "drawn into the frame picture, not the screen";
        const auto& blits = Backend().Blits();
        ASSERT_EQ(blits.size(), 3u);
        // Copy frame -> small A, pass 0 A -> small B, pass 1 frame -> screen.
        EXPECT_EQ(blits[0].Source, cameras[0].Target);
        EXPECT_EQ(blits[0].UsedMaterial, nullptr);
        EXPECT_EQ(blits[1].Source, blits[0].Target);
        EXPECT_EQ(blits[1].Pass, 0);
        EXPECT_NE(blits[1].Target, blits[1].Source);
        EXPECT_EQ(blits[2].Source, cameras[0].Target);
        EXPECT_EQ(blits[2].Target, 0u);
        EXPECT_EQ(blits[2].Pass, 1);
        EXPECT_EQ(blits[2].Shader, sh::kRadialBlur);
        EXPECT_EQ(engine.Render().TemporaryPool().TakenCount(), 0u) << "all three given back";
        EXPECT_EQ(camera.TargetTexture(), nullptr);
    }
    EXPECT_FLOAT_EQ(blur.m_RadialBlur_Material->GetFloat(sh::kSampleDist), 0.1f);
    EXPECT_FLOAT_EQ(blur.m_RadialBlur_Material->GetFloat(sh::kSampleStrength), 2.09f);
    // The pool keeps exactly the three it made: the same pictures serve every frame.
    EXPECT_EQ(engine.Render().TemporaryPool().FreeCount(), 3u);
}

// Sizes of the pictures the two effects take.
TEST_F(ImageEffects, TheEffectsTakeScreenSizeFramesWithDepthAndTheBlurEighthSizeOnes)
{
    struct Case {
        const char* effect;
        std::vector<std::pair<int, int>> sizes;  // of the pictures taken, in order
        int depthBits;                           // of the first
    };
    const Case cases[] = {
        {"blur", {{540, 960}, {67, 120}, {67, 120}}, 24},
        {"night vision", {{540, 960}}, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.effect);
        eng::Engine e;
        e.Assets().AddRoot(LONGSHOT_SOURCE_ASSETS);
        e.Render().SetScreenSize(540, 960);
        eng::GameObject& go = e.CreateGameObject("camera");
        go.AddComponent<eng::Camera>();
        if (std::string(c.effect) == "blur") {
            go.AddComponent<KillTimeBlur>(nlohmann::json{{"material", "materials/RadialBlur.json"}});
        } else {
            auto& nv = go.AddComponent<DeferredNightVisionEffect>(nlohmann::json::object());
            ASSERT_NE(nv.m_Material, nullptr) << "the shipped night-vision material by default";
        }
        e.Tick(1.0f / 60.0f);
        const eng::RenderTargetPool& pool = e.Render().TemporaryPool();
        ASSERT_EQ(pool.FreeCount(), c.sizes.size());
        EXPECT_EQ(pool.TakenCount(), 0u);
        // Take them back in the same order to read their descriptions.
        std::vector<std::shared_ptr<eng::RenderTarget>> back;
        eng::RenderTargetDesc screen{.Width = 540, .Height = 960, .DepthBits = c.depthBits};
        back.push_back(e.Render().TakeTemporary(screen));
        EXPECT_EQ(e.Render().TemporaryPool().FreeCount(), c.sizes.size() - 1)
            << "a screen-size one with depth was there";
        if (c.sizes.size() > 1) {
            eng::RenderTargetDesc small{.Width = 67, .Height = 120};
            back.push_back(e.Render().TakeTemporary(small));
            back.push_back(e.Render().TakeTemporary(small));
            EXPECT_EQ(e.Render().TemporaryPool().FreeCount(), 0u) << "two eighth-size ones without depth";
        }
    }
}

// Night vision: the frame goes to the screen through the material; without one it is copied plainly.
TEST_F(ImageEffects, NightVisionDrawsTheFrameThroughItsMaterialOrPlainly)
{
    eng::Camera& camera = AddCamera();
    auto& nv = camera.gameObject().AddComponent<DeferredNightVisionEffect>(nlohmann::json::object());
    engine.Tick(1.0f / 60.0f);
    ASSERT_EQ(Backend().Blits().size(), 1u);
    EXPECT_EQ(Backend().Blits()[0].Shader, sh::kNightVision);
    EXPECT_EQ(Backend().Blits()[0].Source, Backend().Cameras()[0].Target);
    EXPECT_EQ(Backend().Blits()[0].Target, 0u);
    nv.m_Material.reset();
    engine.Tick(1.0f / 60.0f);
    ASSERT_EQ(Backend().Blits().size(), 1u);
    EXPECT_EQ(Backend().Blits()[0].UsedMaterial, nullptr);
    EXPECT_EQ(engine.Render().TemporaryPool().TakenCount(), 0u);
    // Switched off: the camera draws to the screen again, nothing is blitted.
    nv.SetEnabled(false);
    engine.Tick(1.0f / 60.0f);
    EXPECT_EQ(Backend().Cameras()[0].Target, 0u);
    EXPECT_TRUE(Backend().Blits().empty());
}

// The player's shadow and the targets' differ only in size, material and the layer they draw.
TEST_F(ImageEffects, ShadowsOfThePlayerAndOfTheTargets)
{
    struct Case {
        bool isPlayer;
        float size;
        int material;
        int layer;
        float alpha;  // of the shipped material's colour
    };
    const Case cases[] = {{true, 2.0f, 0, eng::Layers::kPlayer, 0.5f},
                          {false, 20.0f, 1, eng::Layers::kTargetModel, 0.35f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.isPlayer ? "player" : "targets");
        eng::GameObject& go = engine.CreateGameObject("shadow");
        go.AddComponent<eng::Projector>().SetFarClipPlane(40.0f);
        auto& shadow = go.AddComponent<ProjectorShadow>(
            nlohmann::json{{"m_ShadowMatArr", {"materials/ShadowPlayer.json", "materials/ShadowTargets.json"}}});
        shadow.SetIsPlayer(c.isPlayer);
        engine.Tick(1.0f / 60.0f);
        EXPECT_EQ(shadow.ProjectorSize(), c.size);
        EXPECT_EQ(shadow.MaterialIndex(), c.material);
        eng::Projector& projector = *shadow.GetProjector();
        EXPECT_TRUE(projector.Orthographic());
        EXPECT_EQ(projector.OrthographicSize(), c.size);
        EXPECT_EQ(projector.IgnoreLayers(), ~eng::Layers::MaskOf(eng::Layers::kShadowReceiver))
            << "it paints only the ground";
        ASSERT_NE(projector.GetMaterial(), nullptr);
        EXPECT_FLOAT_EQ(projector.GetMaterial()->GetColor(sh::kColor).a, c.alpha);
        EXPECT_EQ(projector.GetMaterial()->GetTexture(sh::kShadowTex).target, shadow.ShadowTexture());
        eng::Camera& camera = *shadow.ShadowCamera();
        EXPECT_EQ(camera.CullingMask(), eng::Layers::MaskOf(c.layer));
        EXPECT_EQ(camera.OrthographicSize(), c.size);
        EXPECT_EQ(camera.Depth(), ProjectorShadow::CAMERA_DEPTH);
        EXPECT_EQ(camera.ClearFlags(), eng::CameraClear::SolidColor);
        EXPECT_EQ(camera.BackgroundColor(), eng::Vec4(0, 0, 0, 1));
        EXPECT_EQ(camera.FarClipPlane(), 40.0f) << "from the projector";
        EXPECT_EQ(camera.ReplacementShader(), sh::kShadowSilhouette);
        EXPECT_FALSE(camera.AllowMSAA() || camera.AllowHDR() || camera.UseOcclusionCulling());
        const eng::RenderTargetDesc& desc = shadow.ShadowTexture()->Desc();
        EXPECT_EQ(desc.Width, 512);
        EXPECT_EQ(desc.Height, 512);
        EXPECT_EQ(desc.DepthBits, 0);
        EXPECT_EQ(desc.Format, eng::RenderTargetFormat::R8);
        EXPECT_EQ(desc.Filter, eng::FilterMode::Bilinear);
        EXPECT_EQ(desc.Wrap, eng::WrapMode::Clamp);
        // The shadow camera renders first, into the shadow picture.
        ASSERT_FALSE(Backend().Cameras().empty());
        EXPECT_EQ(Backend().Cameras()[0].Target, shadow.ShadowTexture()->Id());

        // Hidden, neither the camera draws nor the projector paints; shown, both again.
        shadow.SetVisible(false);
        engine.Tick(1.0f / 60.0f);
        EXPECT_TRUE(Backend().Cameras().empty());
        EXPECT_FALSE(projector.Enabled());
        shadow.SetVisible(true);
        engine.Tick(1.0f / 60.0f);
        EXPECT_EQ(Backend().Cameras().size(), 1u);
        EXPECT_EQ(Backend().Cameras()[0].Projectors, 1u);

        // Destroyed, it gives its picture back.
        EXPECT_EQ(engine.Render().TemporaryPool().TakenCount(), 1u);
        engine.Destroy(go);
        engine.Tick(1.0f / 60.0f);
        EXPECT_EQ(engine.Render().TemporaryPool().TakenCount(), 0u);
    }
}

// It keeps ten metres behind what it follows along its own forward axis; with nothing followed, or
// the followed object gone, it stays where it is.
TEST_F(ImageEffects, TheShadowFollowsTenMetresBehindAndStaysWhenTheFollowedIsGone)
{
    eng::GameObject& go = engine.CreateGameObject("shadow");
    go.AddComponent<eng::Projector>();
    auto& shadow = go.AddComponent<ProjectorShadow>(nlohmann::json::object());
    go.transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});  // looking down
    engine.Tick(1.0f / 60.0f);
    EXPECT_EQ(go.transform().Position(), eng::Vec3(0.0f)) << "nothing followed";
    eng::GameObject& man = engine.CreateGameObject("man");
    man.transform().SetLocalPosition({3.0f, 0.0f, 4.0f});
    shadow.SetFollow(&man.transform());
    engine.Tick(1.0f / 60.0f);
    const eng::Vec3 at = go.transform().Position();
    EXPECT_NEAR(at.x, 3.0f, 1e-4f);
    EXPECT_NEAR(at.y, 10.0f, 1e-4f);
    EXPECT_NEAR(at.z, 4.0f, 1e-4f);
    engine.Destroy(man);
    engine.Tick(1.0f / 60.0f);
    engine.Tick(1.0f / 60.0f);
    EXPECT_EQ(shadow.Follow(), nullptr);
    EXPECT_EQ(go.transform().Position(), at);
}

}  // namespace
}  // namespace game
