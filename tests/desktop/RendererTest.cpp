// The engine's cameras drawn for real into small frames and read back.
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "game/targets/OutlineHighlight.h"
#include "game/targets/OutlineRenderer.h"
#include "platform/desktop/GlRenderer.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Light.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/ParticleEffect.h"
#include "platform/engine/PrimitiveRenderer.h"
#include "platform/engine/Projector.h"
#include "platform/engine/RenderTarget.h"
#include "platform/engine/RenderWorld.h"
#include "platform/engine/Shaders.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/UIRoot.h"
#include "tests/desktop/DesktopFixture.h"

namespace {

namespace sh = eng::shaders;

int Byte(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
glm::ivec3 Bytes(glm::vec3 c) { return {Byte(c.r), Byte(c.g), Byte(c.b)}; }

// The shared stage of the tests below: an engine attached to the test's window, flat ambient
// light, and helpers that add cameras, shapes and lights. A test builds its scene, calls Frame()
// and compares pixels with values worked out by hand. Pixel rows count from the bottom, so y = 2
// is near the lower edge.
class Scene3D : public test::DesktopTest {
protected:
    void SetUp() override
    {
        // The base set-up must run first, since m_Platform is used on the next line.
        test::DesktopTest::SetUp();
        m_Platform->Attach(engine);
        eng::RenderSettings& s = engine.GetRenderSettings();
        s.AmbientMode = eng::AmbientMode::Flat;
        // With no light in the scene a surface shows a fifth of its own colour. Tests that want
        // colours exactly as written raise this to 1.
        s.AmbientSkyColor = {0.2f, 0.2f, 0.2f, 1.0f};
        s.AmbientIntensity = 1.0f;
    }
    void TearDown() override
    {
        // The engine is a member and outlives this call, so the platform has to let go of it while
        // both still exist, before the base class tears down its side.
        m_Platform->Detach(engine);
        test::DesktopTest::TearDown();
    }
    // A camera at the point looking along +Z (turned by the angles), clearing to black.
    eng::Camera& AddCamera(glm::vec3 at, glm::vec3 euler = glm::vec3(0.0f), const char* name = "camera")
    {
        // The name matters where a test finds its camera again with engine.Find: a second camera
        // needs another name to keep that lookup clear. The field of view stays at its default,
        // which the tests' sums take as 60 degrees, 30 to each side of the axis.
        eng::GameObject& go = engine.CreateGameObject(name);
        go.transform().SetLocalPosition(at);
        go.transform().SetLocalEulerAngles(euler);
        auto& camera = go.AddComponent<eng::Camera>();
        camera.SetClearFlags(eng::CameraClear::SolidColor);
        camera.SetBackgroundColor({0.0f, 0.0f, 0.0f, 1.0f});
        return camera;
    }
    eng::PrimitiveRenderer& AddShape(eng::PrimitiveShape shape, glm::vec3 at, glm::vec4 color, int layer = 0,
                                     const char* name = "shape")
    {
        eng::GameObject& go = engine.CreateGameObject(name);
        go.transform().SetLocalPosition(at);
        go.SetLayer(layer);
        return go.AddComponent<eng::PrimitiveRenderer>(shape, color);
    }
    // The name is what RenderSettings.Sun is matched against. With zero angles the light shines
    // along +Z, straight at the cube face that a camera on the -Z side sees.
    eng::Light& AddSun(glm::vec3 euler, float intensity, const char* name = "Sun")
    {
        eng::GameObject& go = engine.CreateGameObject(name);
        go.transform().SetLocalEulerAngles(euler);
        auto& light = go.AddComponent<eng::Light>();
        light.SetIntensity(intensity);
        return light;
    }
    // Draws one frame and reads it back. Prepare comes before the tick because it settles the
    // screen size the cameras map to. The tick also moves time on by a sixtieth of a second, so
    // particles and tweens advance with each call.
    test::Frame Frame()
    {
        m_Platform->Prepare(engine);
        engine.Tick(1.0f / 60.0f);
        return Read();
    }
    // Taken from the drawable size, not a window size, because the frame read back is measured in
    // drawable pixels.
    glm::ivec2 Center() const { return m_Platform->DrawableSize() / 2; }

    eng::Engine engine;
};

// Checks the lighting sum at the middle of the cube's front face for several sun angles and sun
// names, reusing one scene and changing only the light's yaw and the name in the settings.
TEST_F(Scene3D, ALitCubesFaceIsAlbedoTimesAmbientPlusSunTimesNDotL)
{
    struct Case {
        const char* what;
        float sunYaw;       // the sun turned about Y from shining straight at the face
        const char* named;  // RenderSettings.sun
        // The cosine between the face's normal and the way to the sun, or 0 where the sun is
        // expected to give nothing. A yaw of 60 degrees gives 0.5.
        float nDotL;
    };
    const Case cases[] = {
        {"sun straight on", 0.0f, "Sun", 1.0f},
        {"sun at 60 degrees", 60.0f, "Sun", 0.5f},
        {"sun edge-on", 90.0f, "Sun", 0.0f},
        {"the named sun is not there: ambient only", 0.0f, "Moon", 0.0f},
        {"no sun named: the directional light", 60.0f, "", 0.5f},
    };
    const glm::vec3 albedo{0.8f, 0.6f, 0.4f};
    AddCamera({0.0f, 0.0f, -5.0f});
    AddShape(eng::PrimitiveShape::Cube, glm::vec3(0.0f), glm::vec4(albedo, 1.0f));
    eng::Light& sun = AddSun(glm::vec3(0.0f), 0.8f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sun.gameObject().transform().SetLocalEulerAngles({0.0f, c.sunYaw, 0.0f});
        engine.GetRenderSettings().Sun = c.named;
        const test::Frame f = Frame();
        // Ambient 0.2 plus sun intensity 0.8 times the cosine. Straight on the factor is 1 and the
        // face reads 204, 153, 102; at 60 degrees it is 0.6, giving 122, 92, 61; with ambient
        // alone it is 0.2, giving 41, 31, 20.
        const glm::ivec3 expected = Bytes(albedo * (0.2f + 0.8f * c.nDotL));
        const glm::ivec4 got = f.At(Center().x, Center().y);
        EXPECT_TRUE(f.Near(Center().x, Center().y, expected, 2))
            << got.r << "," << got.g << "," << got.b << " for " << expected.r << "," << expected.g << "," << expected.b;
    }
}

// Checks linear fog at both ends of its range on one large ground plane: full fog colour past the
// end distance, and a small, computed share of it close to the camera.
TEST_F(Scene3D, FogTurnsTheGroundIntoTheFogColourTowardsTheFarPlane)
{
    eng::RenderSettings& s = engine.GetRenderSettings();
    s.Fog = true;
    s.FogMode = eng::FogMode::Linear;
    s.FogStartDistance = 0.0f;
    s.FogEndDistance = 60.0f;
    s.FogColor = {0.9f, 0.1f, 0.1f, 1.0f};
    AddCamera({0.0f, 2.0f, 0.0f});
    auto& ground = AddShape(eng::PrimitiveShape::Plane, glm::vec3(0.0f), {0.2f, 0.8f, 0.2f, 1.0f});
    // The ground has to reach well beyond the fog's end at 60, or the pixels just under the
    // horizon would show the black background instead of fogged ground.
    ground.gameObject().transform().SetLocalScale({100.0f, 1.0f, 100.0f});
    const test::Frame f = Frame();
    // Six pixels under the horizon the ground is over a hundred metres off, past the fog's end;
    // at the bottom it is four metres off and keeps nearly its own colour.
    const glm::ivec4 far = f.At(Center().x, Center().y - 6);
    EXPECT_TRUE(f.Near(Center().x, Center().y - 6, {230, 26, 26}, 2)) << far.r << "," << far.g << "," << far.b;
    // No light is added here, so the unfogged ground is its colour times the 0.2 ambient.
    const glm::vec3 own = glm::vec3(0.2f, 0.8f, 0.2f) * 0.2f;
    // The distance along the view ray to the ground seen at row 2. The camera is 2 above the plane
    // and the ray dips about 29.75 degrees, so it is 2 / sin(29.75), about 4.03.
    const float d = 2.0f / std::sin(glm::radians(30.0f) * (1.0f - 2.0f / 240.0f));
    // The ground keeps (60 - 4.03) / 60, about 93 percent, of its own colour and takes the rest
    // from the fog, which comes to about 25, 40, 11.
    const glm::vec3 fogged = glm::mix(glm::vec3(0.9f, 0.1f, 0.1f), own, (60.0f - d) / 60.0f);
    EXPECT_TRUE(f.Near(Center().x, 2, Bytes(fogged), 3)) << f.At(Center().x, 2).r << "," << f.At(Center().x, 2).g;
}

// Two cameras stand at the same point. The upper one draws only layer 8 into the left half over
// its own yellow; the lower one fills the whole window, so its blue and the red cube must survive
// on the right.
TEST_F(Scene3D, AHalfViewportCameraWithACullingMaskLeavesTheRestToTheCameraBelow)
{
    eng::Camera& below = AddCamera({0.0f, 0.0f, -5.0f}, glm::vec3(0.0f), "below");
    below.SetBackgroundColor({0.0f, 0.0f, 1.0f, 1.0f});
    eng::Camera& above = AddCamera({0.0f, 0.0f, -5.0f}, glm::vec3(0.0f), "above");
    // The higher depth makes this camera draw after the other, so its clear and its cube land on
    // top in the left half.
    above.SetDepth(1.0f);
    above.SetViewport({0.0f, 0.0f, 0.5f, 1.0f});
    // Bit 8 alone: the green cube on layer 8 passes, the red one on layer 0 does not.
    above.SetCullingMask(1u << 8);
    above.SetBackgroundColor({1.0f, 1.0f, 0.0f, 1.0f});
    eng::RenderSettings& s = engine.GetRenderSettings();
    s.AmbientSkyColor = {1.0f, 1.0f, 1.0f, 1.0f};  // colours as they are
    AddShape(eng::PrimitiveShape::Cube, {1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 1.0f}, 0, "red");
    AddShape(eng::PrimitiveShape::Cube, {0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 1.0f}, 8, "green");
    const test::Frame f = Frame();
    const int w = m_Platform->DrawableSize().x, h = m_Platform->DrawableSize().y;
    EXPECT_TRUE(f.Near(w / 4, h / 2, {0, 255, 0}));  // the upper camera's own layer, mid its viewport
    EXPECT_TRUE(f.Near(5, 5, {255, 255, 0}));
    // CountOther counts the pixels that differ from the colour, so a count equal to the whole area
    // means none is red. The lower camera sees the red cube right of the middle, so red here would
    // mean that the upper camera ignored its mask.
    EXPECT_EQ(f.CountOther({0, 0, w / 2, h}, {255, 0, 0}, 60), (w / 2) * h) << "no red on the left";
    EXPECT_TRUE(f.Near(w - 5, 5, {0, 0, 255}));
    // The red cube at x = 1 shows right of the middle, drawn by the camera below.
    const int redX =
        static_cast<int>(std::lround((1.0f / (5.0f * std::tan(glm::radians(30.0f)) * w / h) + 1.0f) * 0.5f * w));
    // The half width of the view at distance 5 is 5 * tan(30) * w / h. Dividing x = 1 by it gives
    // a position in -1..1, which is then scaled to pixels. The product runs left to right in
    // float, so w / h is not cut to a whole number.
    EXPECT_TRUE(f.Near(redX, h / 2, {255, 0, 0}));
}

// Skins a mesh with two joints and hands it straight to the renderer, without an engine tick. It
// checks points along the bent shape and one point that only an unbent bar would cover.
TEST_F(Scene3D, ABentSkinnedBarCoversTheBentPixels)
{
    // A bar 0.2 wide from y = 0 to 2, in two halves on two joints; the upper joint turns 90 degrees
    // about the knee at y = 1, so the upper half lies along -x.
    eng::Mesh bar("bar");
    std::vector<eng::Vec3> v;
    std::vector<eng::Mesh::Joints> joints;
    std::vector<eng::Vec4> weights;
    for (int row = 0; row <= 4; ++row)
        for (float x : {-0.1f, 0.1f}) {
            v.push_back({x, row * 0.5f, 0.0f});
            // Rows 0 to 2, up to the knee, follow joint 0, and rows 3 and 4 follow joint 1. The
            // first weight is 1 and the others 0, so each vertex moves with a single joint.
            joints.push_back({row <= 2 ? 0 : 1, 0, 0, 0});
            weights.push_back({1.0f, 0.0f, 0.0f, 0.0f});
        }
    std::vector<std::uint32_t> idx;
    for (std::uint32_t row = 0; row < 4; ++row) {
        const std::uint32_t a = row * 2;
        // Each row adds two vertices, left then right, so row r starts at 2r. Two triangles join
        // it to the next row: row 0 gives 0, 1, 3 and 0, 3, 2.
        idx.insert(idx.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
    bar.SetVertices(v);
    bar.SetSkin(joints, weights);
    bar.AddSubmesh(idx);
    // Reads right to left: bring the knee to the origin, turn, and move back. A point (x, y) lands
    // at (1 - y, 1 + x), so the bar's top middle (0, 2) goes to (-1, 1) while the knee itself
    // stays put.
    const glm::mat4 knee = glm::translate(glm::mat4(1.0f), {0.0f, 1.0f, 0.0f}) *
                           glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), {0.0f, 0.0f, 1.0f}) *
                           glm::translate(glm::mat4(1.0f), {0.0f, -1.0f, 0.0f});
    const std::vector<glm::mat4> skin = {glm::mat4(1.0f), knee};
    auto material = std::make_shared<eng::Material>(sh::kUnlit);
    material->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    const std::vector<std::shared_ptr<eng::Material>> materials = {material};

    eng::Camera& camera = AddCamera({0.0f, 1.0f, -4.0f});
    // No Frame() call has run yet, so the screen size must be set before the camera's projection,
    // pixel rectangle and WorldToScreen are used.
    m_Platform->Prepare(engine);
    // The frame is filled by hand with what one camera pass needs. It holds plain pointers to the
    // camera, the settings and the mesh, so all three must stay alive until the drawing is done.
    eng::CameraFrame frame;
    frame.View.Source = &camera;
    frame.View.View = camera.WorldToCameraMatrix();
    frame.View.Projection = camera.ProjectionMatrix();
    frame.View.Position = camera.gameObject().transform().Position();
    frame.View.PixelRect = camera.PixelRect();
    frame.View.Clear = eng::CameraClear::SolidColor;
    frame.View.Background = {0.0f, 0.0f, 0.0f, 1.0f};
    frame.Settings = &engine.GetRenderSettings();
    eng::DrawItem item;
    item.DrawnMesh = &bar;
    item.Materials = materials;
    item.SkinMatrices = skin;
    frame.Renderers.push_back(item);
    desk::GlRenderer& renderer = m_Platform->Renderer();
    renderer.BeginFrame();
    renderer.DrawCamera(frame);
    renderer.EndFrame();
    const test::Frame f = Read();
    const auto pixel = [&](glm::vec3 world) {
        const glm::vec3 s = camera.WorldToScreen(world);
        return glm::ivec2(static_cast<int>(s.x), static_cast<int>(s.y));
    };
    for (const glm::vec3 p :
         {glm::vec3(0.0f, 0.5f, 0.0f), glm::vec3(-0.5f, 1.0f, 0.0f), glm::vec3(-0.9f, 1.0f, 0.0f)}) {
        const glm::ivec2 at = pixel(p);
        EXPECT_TRUE(f.Near(at.x, at.y, {255, 255, 255})) << p.x << "," << p.y;
    }
    const glm::ivec2 straight = pixel({0.0f, 1.7f, 0.0f});  // where the unbent bar would be
    // The bent bar reaches no higher than y = 1.1, so the point at 1.7 is background. White here
    // would mean that the skin matrices were not applied.
    EXPECT_TRUE(f.Near(straight.x, straight.y, {0, 0, 0}));
}

// Adds the mask and fill materials to a turned cube and looks for the green ring at two widths.
// The cube's own red must stay visible in both cases.
TEST_F(Scene3D, AnOutlineRingsACubeAndNoneAtWidthZero)
{
    engine.GetRenderSettings().AmbientSkyColor = {1.0f, 1.0f, 1.0f, 1.0f};
    AddCamera({0.0f, 0.0f, -5.0f});
    auto& cube = AddShape(eng::PrimitiveShape::Cube, glm::vec3(0.0f), {1.0f, 0.0f, 0.0f, 1.0f});
    cube.gameObject().transform().SetLocalEulerAngles({20.0f, 30.0f, 0.0f});
    auto mask = std::make_shared<eng::Material>(sh::kOutlineMask);
    mask->SetFloat(sh::kZTest, 4.0f);
    auto fill = std::make_shared<eng::Material>(sh::kOutlineFill);
    fill->SetColor(sh::kOutlineColor, {0.0f, 1.0f, 0.0f, 1.0f});
    fill->SetFloat(sh::kZTest, 4.0f);
    // Both are added beside the cube's own material and do not replace it, which is why the centre
    // can still be tested for red.
    cube.AddMaterial(mask);
    cube.AddMaterial(fill);
    struct Case {
        float width;
        bool ring;
    };
    for (const Case c : {Case{4.0f, true}, Case{0.0f, false}}) {
        SCOPED_TRACE(c.width);
        fill->SetFloat(sh::kOutlineWidth, c.width);
        const test::Frame f = Frame();
        const glm::ivec2 size = m_Platform->DrawableSize();
        // Counts the ring over the whole picture: more than 200 pixels rules out a few stray ones,
        // and width 0 must leave not a single one.
        int green = 0;
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x) green += f.Near(x, y, {0, 255, 0}, 8) ? 1 : 0;
        EXPECT_TRUE(f.Near(Center().x, Center().y, {255, 0, 0}, 8)) << "the model is not covered";
        if (c.ring) {
            // A ring along the silhouette: left and right of the cube along the middle row.
            int x = Center().x;
            while (x > 0 && !f.Near(x, Center().y, {0, 0, 0}, 8) && !f.Near(x, Center().y, {0, 255, 0}, 8)) --x;
            // The walk left stops at the first pixel that is background or ring. With no ring it
            // would stop on black, and this check would fail.
            EXPECT_TRUE(f.Near(x, Center().y, {0, 255, 0}, 8));
            EXPECT_GT(green, 200);
        } else {
            EXPECT_EQ(green, 0);
        }
    }
}

// Keeps one still particle alive through all cases and changes only the material's shader and
// whether a blue cube stands in front of it.
TEST_F(Scene3D, ParticlesFaceTheCameraBlendOrAddAndHideBehindWhatIsNearer)
{
    struct Case {
        const char* what;
        const char* shader;
        bool behindCube;
        glm::vec3 expected;
    };
    // Over a grey of 0.2: half-alpha red blends to 0.6 / 0.1, or adds to 0.7 / 0.2.
    const Case cases[] = {
        {"alpha blended", sh::kParticlesAlpha, false, {0.6f, 0.1f, 0.1f}},
        {"added", sh::kParticlesAdditive, false, {0.7f, 0.2f, 0.2f}},
        {"behind a cube", sh::kParticlesAlpha, true, {0.0f, 0.0f, 1.0f}},
    };
    engine.GetRenderSettings().AmbientSkyColor = {1.0f, 1.0f, 1.0f, 1.0f};
    eng::Camera& camera = AddCamera({0.0f, 0.0f, -5.0f});
    camera.SetBackgroundColor({0.2f, 0.2f, 0.2f, 1.0f});
    auto& cube = AddShape(eng::PrimitiveShape::Cube, {0.0f, 0.0f, -2.0f}, {0.0f, 0.0f, 1.0f, 1.0f});
    auto material = std::make_shared<eng::Material>(sh::kParticlesAlpha);
    material->SetRenderQueue(3000);
    auto settings = std::make_shared<eng::ParticleSettings>();
    // A life of 100 seconds, no speed, a rate of 0 and a single burst of one leave exactly one
    // quad standing at the origin for the few frames drawn. The equal start and end colours keep
    // its age from changing the result.
    settings->Lifetime = {100.0f, 100.0f};
    settings->Speed = {0.0f, 0.0f};
    settings->Size = {2.0f, 2.0f};
    settings->StartColor = settings->EndColor = {1.0f, 0.0f, 0.0f, 0.5f};
    settings->Rate = 0.0f;
    settings->Bursts = {{0.0f, 1}};
    settings->ParticleMaterial = material;
    settings->PlayOnShow = false;
    auto& effect = engine.CreateGameObject("effect").AddComponent<eng::ParticleEffect>(settings);
    effect.Play();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The effect draws with this same shared material, so changing the shader here is enough
        // to switch the blending of the particle already alive.
        material->SetShader(c.shader);
        cube.gameObject().SetActive(c.behindCube);
        const test::Frame f = Frame();
        // Checked before the pixels, so a missing particle is reported as such and not as a wrong
        // blend.
        ASSERT_EQ(effect.ParticleCount(), 1u);
        const glm::ivec4 got = f.At(Center().x, Center().y);
        EXPECT_TRUE(f.Near(Center().x, Center().y, Bytes(c.expected), 3)) << got.r << "," << got.g << "," << got.b;
        // The quad is 2 m across at 5 m: well inside the frame, not at its corner.
        EXPECT_TRUE(f.Near(1, 1, {51, 51, 51}, 2));
    }
}

// Runs the game's outline and highlight components together on a blue capsule until the highlight
// has built up, then checks the tint at the centre and the ring at the edge.
TEST_F(Scene3D, AnAimedTargetByDayIsRingedInItsOutlineColourAndTintedByItsHighlight)
{
    tween::TweenManager tweens;
    // This hook is what advances the local tween manager, so its tweens move by a sixtieth of a
    // second with each Frame().
    engine.AddHook(eng::FrameStage::Tweens,
                   [&](const eng::Time& t) { tweens.Update(t.DeltaTime, t.UnscaledDeltaTime); });
    engine.GetRenderSettings().AmbientSkyColor = {1.0f, 1.0f, 1.0f, 1.0f};
    AddCamera({0.0f, 0.0f, -6.0f});
    auto& man = AddShape(eng::PrimitiveShape::Capsule, glm::vec3(0.0f), {0.0f, 0.0f, 1.0f, 1.0f});
    auto& outline = man.gameObject().AddComponent<game::OutlineRenderer>();
    outline.SetOutlineColor({0.0f, 1.0f, 0.0f, 1.0f});
    outline.SetOutlineWidth(4.0f);
    auto& highlight = man.gameObject().AddComponent<game::OutlineHighlight>();
    highlight.Init(false, 0.0f);
    highlight.SetHighlight(true);
    highlight.IsAim = true;
    // Forty frames make two thirds of a second of tween time, with the highlight refreshed before
    // each one.
    for (int i = 0; i < 40; ++i) {
        highlight.Refresh();
        Frame();
    }
    const test::Frame f = Frame();
    const glm::ivec4 body = f.At(Center().x, Center().y);
    // The capsule is pure blue, so red at its centre can come only from the highlight. The blue
    // check then makes sure that the tint has not replaced the body's colour altogether.
    EXPECT_GT(body.r, 100) << "the day highlight tints the body at level 1";
    EXPECT_GT(body.b, 20);
    int x = Center().x;
    while (x > 0 && !f.Near(x, Center().y, {0, 0, 0}, 8) && !f.Near(x, Center().y, {0, 255, 0}, 8)) --x;
    EXPECT_TRUE(f.Near(x, Center().y, {0, 255, 0}, 8)) << "the ring at the body's edge";
}

// Builds a shadow in two steps, a silhouette picture and a projector that throws it. It then
// compares ground points under the cube, beside it within the projector's view, and outside that
// view.
TEST_F(Scene3D, AProjectorDarkensTheGroundUnderACubeAndNotOnceItIsHidden)
{
    engine.GetRenderSettings().AmbientSkyColor = {1.0f, 1.0f, 1.0f, 1.0f};
    constexpr int kShadowLayer = 9;
    AddCamera({0.0f, 6.0f, -6.0f}, {45.0f, 0.0f, 0.0f});
    auto& ground = AddShape(eng::PrimitiveShape::Plane, glm::vec3(0.0f), {0.8f, 0.8f, 0.8f, 1.0f});
    ground.gameObject().transform().SetLocalScale({2.0f, 1.0f, 2.0f});
    // Lifted to 1.5 so that the main camera's line to the ground at the origin passes in front of
    // the cube and is not blocked by it.
    auto& cube = AddShape(eng::PrimitiveShape::Cube, {0.0f, 1.5f, 0.0f}, {0.2f, 0.3f, 0.9f, 1.0f}, kShadowLayer);

    // A small camera above draws the cube's layer as a silhouette into a one-channel picture...
    auto shadow = std::make_shared<eng::RenderTarget>(
        eng::RenderTargetDesc{.Width = 128, .Height = 128, .Format = eng::RenderTargetFormat::R8, .Name = "shadow"});
    eng::Camera& shadowCamera = AddCamera({0.0f, 10.0f, 0.0f}, {90.0f, 0.0f, 0.0f}, "shadow camera");
    // Below the main camera's depth, so the silhouette is drawn before the pass that uses it in
    // the same frame.
    shadowCamera.SetDepth(-1.0f);
    shadowCamera.SetOrthographic(true);
    shadowCamera.SetOrthographicSize(3.0f);
    shadowCamera.SetCullingMask(1u << kShadowLayer);
    shadowCamera.SetTargetTexture(shadow);
    shadowCamera.SetReplacementShader(sh::kShadowSilhouette, sh::kRenderTypeTag);
    // ... which a projector there throws on the ground, not on the cube's own layer.
    eng::GameObject& po = engine.CreateGameObject("projector");
    po.transform().SetLocalPosition({0.0f, 10.0f, 0.0f});
    po.transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    auto& projector = po.AddComponent<eng::Projector>();
    projector.SetOrthographic(true);
    // The same place, angles and size as the shadow camera, so each point of the picture falls on
    // the ground straight below what was drawn there. If one is changed, the other has to follow.
    projector.SetOrthographicSize(3.0f);
    // The projector hangs 10 above the ground, so its range has to be longer than that to reach
    // it.
    projector.SetFarClipPlane(20.0f);
    projector.SetIgnoreLayers(1u << kShadowLayer);
    auto material = std::make_shared<eng::Material>(sh::kProjectorShadow);
    material->SetTexture(sh::kShadowTex, shadow);
    projector.SetMaterial(material);

    eng::Camera& main = *engine.Find("camera")->GetComponent<eng::Camera>();
    m_Platform->Prepare(engine);  // the screen the camera maps to
    // The size of 3 covers 3 units each way from the origin. This point at x = 2.5 is inside the
    // view but clear of the cube, which ends at 0.5; the one at z = 5 lies outside.
    const glm::vec3 inside = main.WorldToScreen({2.5f, 0.0f, 0.0f});
    const glm::vec3 under = main.WorldToScreen({0.0f, 0.0f, 0.0f});
    const glm::vec3 aside = main.WorldToScreen({0.0f, 0.0f, 5.0f});
    const auto grey = [](const test::Frame& f, glm::vec3 s) {
        return f.At(static_cast<int>(s.x), static_cast<int>(s.y)).r;
    };
    cube.gameObject().SetActive(false);
    test::Frame f = Frame();
    EXPECT_NEAR(grey(f, under), Byte(0.8f), 2) << "no shadow without the cube";
    cube.gameObject().SetActive(true);
    f = Frame();
    EXPECT_NEAR(grey(f, aside), Byte(0.8f), 2) << "outside the projector's view";
    EXPECT_NEAR(grey(f, inside), Byte(0.8f), 2) << "in its view, away from the cube";
    // The lit ground reads 204, so the shadowed point must be below 164.
    EXPECT_LT(grey(f, under), Byte(0.8f) - 40);
}

// Checks that a canvas tied to a camera is drawn as a backdrop to that camera's scene, and that it
// covers the scene once the tie is taken away.
TEST_F(Scene3D, ACameraCanvasDrawsInThatCamerasPassBehindWhatItFilms)
{
    ui::UIRoot ui(glm::vec2(m_Platform->DrawableSize()));
    m_Platform->SetInterface(&ui);
    const eng::HookId hook =
        engine.AddHook(eng::FrameStage::Render, [&](const eng::Time&) { m_Platform->DrawInterface(ui); });
    engine.GetRenderSettings().AmbientSkyColor = {1.0f, 1.0f, 1.0f, 1.0f};
    eng::Camera& camera = AddCamera({0.0f, 0.0f, -5.0f});
    camera.SetBackgroundColor({0.0f, 0.0f, 1.0f, 1.0f});
    AddShape(eng::PrimitiveShape::Cube, glm::vec3(0.0f), {0.0f, 1.0f, 0.0f, 1.0f});
    ui::Node& layer = ui.RootNode().AddChild("backdrop");
    layer.Transform().StretchToParent();
    auto& canvas = layer.AddComponent<ui::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetRenderMode(ui::Canvas::RenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(camera.InstanceId());
    ui::Node& picture = layer.AddChild("picture");
    picture.Transform().StretchToParent();
    picture.AddComponent<ui::Image>().SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    test::Frame f = Frame();
    EXPECT_TRUE(f.Near(Center().x, Center().y, {0, 255, 0})) << "the cube stands in front of the backdrop";
    EXPECT_TRUE(f.Near(5, 5, {255, 0, 0})) << "the backdrop instead of the camera's clear colour";
    // Without its camera the canvas is an overlay again, over everything.
    canvas.SetWorldCamera(0);
    f = Frame();
    EXPECT_TRUE(f.Near(Center().x, Center().y, {255, 0, 0}));
    // The hook and the platform both refer to the local interface root, so both must let go before
    // it is destroyed at the end of the test. The checks above are EXPECT, because a failed ASSERT
    // would return early and skip these two lines.
    engine.RemoveHook(hook);
    m_Platform->SetInterface(nullptr);
}

// Night vision as the level's camera runs it: the camera draws into a screen-size picture with
// depth, which then goes to the screen through the night-vision material.
class NightVision : public eng::Behaviour {
public:
    NightVision(eng::GameObject& owner, std::shared_ptr<eng::Material> material)
        : eng::Behaviour(owner), m_Material(std::move(material))
    {}
    void OnBeforeRender(eng::Camera& camera) override
    {
        const eng::Vec2 screen = eng::Engine::Current()->Render().ScreenSize();
        // Depth is asked for because the whole scene is drawn into this picture and nearer
        // surfaces must still hide farther ones.
        m_Texture = eng::Engine::Current()->Render().TakeTemporary(
            {.Width = static_cast<int>(screen.x), .Height = static_cast<int>(screen.y), .DepthBits = 24});
        camera.SetTargetTexture(m_Texture);
    }
    void OnAfterRender(eng::Camera& camera) override
    {
        // The target is cleared before the copy, so the camera does not keep pointing at a picture
        // that is about to be returned.
        camera.SetTargetTexture(nullptr);
        eng::Engine::Current()->Render().Blit(m_Texture.get(), nullptr, m_Material.get(), -1);
        eng::Engine::Current()->Render().ReturnTemporary(m_Texture);
        // The reference is dropped once the picture is returned, since it may be lent out again.
        // The member holds it only between the two callbacks of one frame.
        m_Texture.reset();
    }

private:
    std::shared_ptr<eng::Material> m_Material;
    std::shared_ptr<eng::RenderTarget> m_Texture;
};

// The kill-cam's radial blur: the frame, an eighth-size copy blurred by pass 0, and pass 1 mixing
// the two onto the screen.
class RadialBlur : public eng::Behaviour {
public:
    RadialBlur(eng::GameObject& owner, std::shared_ptr<eng::Material> material, float sampleDist)
        : eng::Behaviour(owner), m_Material(std::move(material)), m_SampleDist(sampleDist)
    {}
    void OnBeforeRender(eng::Camera& camera) override
    {
        const eng::Vec2 screen = Render().ScreenSize();
        m_Frame = Render().TakeTemporary(
            {.Width = static_cast<int>(screen.x), .Height = static_cast<int>(screen.y), .DepthBits = 24});
        camera.SetTargetTexture(m_Frame);
    }
    void OnAfterRender(eng::Camera& camera) override
    {
        camera.SetTargetTexture(nullptr);
        m_Material->SetFloat(sh::kSampleDist, m_SampleDist);
        m_Material->SetFloat(sh::kSampleStrength, 2.09f);
        const eng::Vec2 screen = Render().ScreenSize();
        // The division cuts to whole pixels: a side of 100 gives 12. A side under 8 would give 0.
        const eng::RenderTargetDesc small{.Width = static_cast<int>(screen.x) / 8,
                                          .Height = static_cast<int>(screen.y) / 8};
        auto first = Render().TakeTemporary(small);
        auto second = Render().TakeTemporary(small);
        Render().Blit(m_Frame.get(), first.get());
        // The blur needs a second small picture because it cannot read and write the same one.
        Render().Blit(first.get(), second.get(), m_Material.get(), 0);
        // Set before the last copy: pass 1 takes the sharp frame as its source and finds the
        // blurred one under this name.
        m_Material->SetTexture(sh::kBlurTex, second);
        Render().Blit(m_Frame.get(), nullptr, m_Material.get(), 1);
        Render().ReturnTemporary(first);
        Render().ReturnTemporary(second);
        // All three pictures go back only after the last copy, which still reads the frame and the
        // blurred picture.
        Render().ReturnTemporary(m_Frame);
    }

private:
    static eng::RenderWorld& Render() { return eng::Engine::Current()->Render(); }
    std::shared_ptr<eng::Material> m_Material;
    float m_SampleDist;
    std::shared_ptr<eng::RenderTarget> m_Frame;
};

// Draws the same grey cube without and with the effect, so the green can be put down to the added
// component alone. The first frame must read an even 179, which is 0.7 of 255.
TEST_F(Scene3D, NightVisionTintsTheFrameGreen)
{
    engine.GetRenderSettings().AmbientSkyColor = {1.0f, 1.0f, 1.0f, 1.0f};
    eng::Camera& camera = AddCamera({0.0f, 0.0f, -5.0f});
    AddShape(eng::PrimitiveShape::Cube, glm::vec3(0.0f), {0.7f, 0.7f, 0.7f, 1.0f});
    test::Frame plain = Frame();
    EXPECT_TRUE(plain.Near(Center().x, Center().y, {179, 179, 179}));
    auto material = std::make_shared<eng::Material>(sh::kNightVision);
    camera.gameObject().AddComponent<NightVision>(material);
    const test::Frame f = Frame();
    const glm::ivec4 c = f.At(Center().x, Center().y);
    EXPECT_GT(c.g, 150);
    EXPECT_GT(c.g, c.r + 80);
    EXPECT_GT(c.g, c.b + 80);
    EXPECT_TRUE(f.Near(5, 5, {0, 0, 0})) << "black stays black";
}

// Compares one black and white scene with and without blur. At distance 0 the picture must match
// the plain one even though a coarse small copy is still made and passed to the mix.
TEST_F(Scene3D, RadialBlurAtNoSampleDistanceChangesNothingAndSoftensAnEdgeAtTheUsualOne)
{
    engine.GetRenderSettings().AmbientSkyColor = {1.0f, 1.0f, 1.0f, 1.0f};
    AddCamera({0.0f, 0.0f, -5.0f});
    // A white wall over the left of the view; its edge stands well off the centre.
    auto& wall = AddShape(eng::PrimitiveShape::Cube, {-2.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f, 1.0f});
    wall.gameObject().transform().SetLocalScale({3.0f, 20.0f, 0.1f});
    const test::Frame plain = Frame();
    const auto greys = [&](const test::Frame& f) {
        int n = 0;
        for (int y = 0; y < f.size.y; ++y)
            for (int x = 0; x < f.size.x; ++x) {
                const int r = f.At(x, y).r;
                // Counts pixels that are neither near black nor near white. A sharp edge leaves
                // few of them, and a softened one spreads into many. Red alone is enough, as the
                // scene has no colour.
                n += r > 8 && r < 247 ? 1 : 0;
            }
        return n;
    };
    const int sharp = greys(plain);
    struct Case {
        float sampleDist;
        bool softened;
    };
    for (const Case c : {Case{0.0f, false}, Case{0.17f, true}}) {
        SCOPED_TRACE(c.sampleDist);
        engine.Find("camera")->AddComponent<RadialBlur>(std::make_shared<eng::Material>(sh::kRadialBlur), c.sampleDist);
        const test::Frame f = Frame();
        if (c.softened) {
            EXPECT_GT(greys(f), sharp + 1000);
        } else {
            int differ = 0;
            // One level of difference is let through for rounding on the way through the extra
            // pictures.
            for (int y = 0; y < f.size.y; ++y)
                for (int x = 0; x < f.size.x; ++x) differ += std::abs(f.At(x, y).r - plain.At(x, y).r) > 1 ? 1 : 0;
            EXPECT_EQ(differ, 0);
        }
        engine.Find("camera")->DestroyComponent(*engine.Find("camera")->GetComponent<RadialBlur>());
        // A tick of no time lets the removal take effect before the next case adds its own blur,
        // so that the two do not both run on the camera.
        engine.Tick(0.0f);
    }
}

}  // namespace
