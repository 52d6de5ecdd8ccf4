// The player's shadow, night vision and the kill camera's blur, drawn for real with the shipped
// materials and read back.

#include "longshot/SourceTree.h"
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/level/DeferredNightVisionEffect.h"
#include "game/level/KillTimeBlur.h"
#include "game/level/ProjectorShadow.h"
#include "platform/engine/AssetCache.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PrimitiveRenderer.h"
#include "platform/engine/Projector.h"
#include "platform/engine/RenderSettings.h"
#include "tests/desktop/DesktopFixture.h"

namespace {

class PlayerEffectsDraw : public test::DesktopTest {
protected:
    void SetUp() override
    {
        test::DesktopTest::SetUp();
        m_Platform->Attach(engine);
        engine.Assets().AddRoot(LONGSHOT_SOURCE_ASSETS);
        eng::RenderSettings& s = engine.GetRenderSettings();
        s.AmbientMode = eng::AmbientMode::Flat;
        s.AmbientSkyColor = {1.0f, 1.0f, 1.0f, 1.0f};
        s.AmbientIntensity = 1.0f;
    }
    void TearDown() override
    {
        m_Platform->Detach(engine);
        test::DesktopTest::TearDown();
    }
    eng::Camera& AddCamera(glm::vec3 at, glm::vec3 euler)
    {
        eng::GameObject& go = engine.CreateGameObject("camera");
        go.transform().SetLocalPosition(at);
        go.transform().SetLocalEulerAngles(euler);
        auto& camera = go.AddComponent<eng::Camera>();
        camera.SetClearFlags(eng::CameraClear::SolidColor);
        camera.SetBackgroundColor({0.0f, 0.0f, 0.0f, 1.0f});
        return camera;
    }
    eng::PrimitiveRenderer& AddShape(eng::PrimitiveShape shape, glm::vec3 at, glm::vec4 color, int layer)
    {
        eng::GameObject& go = engine.CreateGameObject("shape");
        go.transform().SetLocalPosition(at);
        go.SetLayer(layer);
        return go.AddComponent<eng::PrimitiveRenderer>(shape, color);
    }
    test::Frame Frame()
    {
        m_Platform->Prepare(engine);
        engine.Tick(1.0f / 60.0f);
        return Read();
    }
    // Sum of the squared red steps between neighbours: a hard edge counts more than the same
    // rise spread over a few pixels.
    static long EdgeContrast(const test::Frame& f)
    {
        long sum = 0;
        for (int y = 0; y < f.size.y; ++y)
            for (int x = 1; x < f.size.x; ++x) {
                const long d = f.At(x, y).r - f.At(x - 1, y).r;
                sum += d * d;
            }
        return sum;
    }

    eng::Engine engine;
};

// The ground under the player is darker than 3 m away; hidden, the shadow leaves it as it is.
TEST_F(PlayerEffectsDraw, TheGroundUnderThePlayerIsDarkerUntilTheShadowIsHidden)
{
    eng::Camera& main = AddCamera({0.0f, 6.0f, -6.0f}, {45.0f, 0.0f, 0.0f});
    auto& ground =
        AddShape(eng::PrimitiveShape::Plane, glm::vec3(0.0f), {0.8f, 0.8f, 0.8f, 1.0f}, eng::Layers::kShadowReceiver);
    ground.gameObject().transform().SetLocalScale({2.0f, 1.0f, 2.0f});
    // Held up, so the camera sees the ground under him.
    auto& player =
        AddShape(eng::PrimitiveShape::Cube, {0.0f, 2.0f, 0.0f}, {0.2f, 0.3f, 0.9f, 1.0f}, eng::Layers::kPlayer);
    eng::GameObject& go = engine.CreateGameObject("shadow");
    go.AddComponent<eng::Projector>().SetFarClipPlane(40.0f);
    auto& shadow = go.AddComponent<game::ProjectorShadow>(
        nlohmann::json{{"m_ShadowMatArr", {"materials/ShadowPlayer.json", "materials/ShadowTargets.json"}}});
    shadow.SetFollow(&player.gameObject().transform());
    go.transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});  // the sun straight above

    m_Platform->Prepare(engine);
    const glm::vec3 under = main.WorldToScreen({0.0f, 0.0f, 0.0f});
    const glm::vec3 away = main.WorldToScreen({0.0f, 0.0f, -3.0f});
    const auto grey = [](const test::Frame& f, glm::vec3 s) {
        return f.At(static_cast<int>(s.x), static_cast<int>(s.y)).r;
    };
    Frame();  // the shadow starts and follows
    test::Frame f = Frame();
    EXPECT_LT(grey(f, under), grey(f, away) - 30);
    shadow.SetVisible(false);
    f = Frame();
    EXPECT_NEAR(grey(f, under), grey(f, away), 2);
}

// Night vision makes the picture green.
TEST_F(PlayerEffectsDraw, NightVisionMakesTheFrameGreenDominant)
{
    eng::Camera& camera = AddCamera({0.0f, 0.0f, -5.0f}, glm::vec3(0.0f));
    AddShape(eng::PrimitiveShape::Cube, glm::vec3(0.0f), {0.7f, 0.6f, 0.5f, 1.0f}, eng::Layers::kDefault);
    camera.gameObject().AddComponent<game::DeferredNightVisionEffect>(nlohmann::json::object());
    const test::Frame f = Frame();
    const glm::ivec2 c = m_Platform->DrawableSize() / 2;
    const glm::ivec4 px = f.At(c.x, c.y);
    EXPECT_GT(px.g, px.r + 40);
    EXPECT_GT(px.g, px.b + 40);
}

// The kill camera's blur at its closing strength softens the edges of the same frame.
TEST_F(PlayerEffectsDraw, TheKillCamBlurHasLessEdgeContrastThanTheSharpFrame)
{
    eng::Camera& camera = AddCamera({0.0f, 0.0f, -5.0f}, glm::vec3(0.0f));
    auto& wall = AddShape(eng::PrimitiveShape::Cube, {-2.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, 0);
    wall.gameObject().transform().SetLocalScale({3.0f, 20.0f, 0.1f});
    auto& blur = camera.gameObject().AddComponent<game::KillTimeBlur>(
        nlohmann::json{{"material", "materials/RadialBlur.json"}, {"sampleDist", 0.0}, {"sampleStrength", 0.0}});
    ASSERT_NE(blur.m_RadialBlur_Material, nullptr);
    const long sharp = EdgeContrast(Frame());
    blur.m_SampleDist = game::KillTimeBlur::DEFAULT_SAMPLE_DIST;
    blur.m_SampleStrength = game::KillTimeBlur::DEFAULT_SAMPLE_STRENGTH;
    const long blurred = EdgeContrast(Frame());
    EXPECT_LT(blurred, sharp / 2);
}

}  // namespace
