/*
 * Checks that a camera's conversions between screen points, rays and world points agree with each
 * other and with the object's transform, for both projections, with and without a viewport. A
 * screen point goes out as a ray, a point on that ray comes back to the screen, and that result
 * goes to the world again. A second test fixes the absolute layout of the screen, which a round
 * trip alone cannot prove, and where the camera's size comes from.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RenderTarget.h"

namespace {

using eng::Camera;
using eng::Engine;
using eng::Vec2;
using eng::Vec3;

// The tolerance holds for each axis by itself, not for the distance between the points.
void ExpectNear(const Vec3& a, const Vec3& b, float tolerance, const std::string& what)
{
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

struct Lens {
    const char* name;
    bool orthographic;
    eng::ViewRect viewport;
    Vec3 position;
    Vec3 euler;
};

// The turned and moved entries matter because a camera at the origin looking straight ahead would
// hide a mistake in applying position or rotation.
const Lens kLenses[] = {
    {"perspective", false, {0, 0, 1, 1}, {0, 0, 0}, {0, 0, 0}},
    {"perspective turned and moved", false, {0, 0, 1, 1}, {3, 2, -7}, {20, 135, 10}},
    {"orthographic", true, {0, 0, 1, 1}, {1, 5, 2}, {90, 0, 0}},
    {"perspective in a viewport", false, {0.25f, 0.5f, 0.5f, 0.25f}, {0, 1, 0}, {-10, 30, 0}},
    {"orthographic in a viewport", true, {0.1f, 0.1f, 0.3f, 0.6f}, {0, 0, 5}, {0, 180, 0}},
};

TEST(Camera, ScreenCentreRayIsTheForwardAxisAndWorldToScreenInvertsRays)
{
    Engine engine;
    for (const Lens& lens : kLenses) {
        auto& go = engine.CreateGameObject(lens.name);
        go.transform().SetPosition(lens.position);
        go.transform().SetLocalEulerAngles(lens.euler);
        Camera& camera = go.AddComponent<Camera>();
        camera.SetOrthographic(lens.orthographic);
        camera.SetFieldOfView(40.0f);
        camera.SetViewport(lens.viewport);

        const eng::ViewRect px = camera.PixelRect();
        // Taken from the pixel rectangle and not from the screen size, since a viewport may start
        // away from the corner and the forward axis runs through its own middle.
        const Vec2 centre(px.X + px.Width / 2, px.Y + px.Height / 2);
        const eng::Ray ray = camera.RayThroughScreenPoint(centre);
        ExpectNear(ray.Direction, go.transform().Forward(), 1e-5f, lens.name);
        // The centre ray starts on the near plane straight ahead.
        ExpectNear(ray.Origin, lens.position + go.transform().Forward() * camera.NearClipPlane(), 1e-4f, lens.name);

        // Besides the centre, one point near each of two opposite corners, with unequal offsets in
        // x and y so that the two axes cannot be mistaken for each other.
        for (const Vec2 screen :
             {centre, Vec2(px.X + 10, px.Y + 20), Vec2(px.X + px.Width - 1, px.Y + px.Height - 3)}) {
            const eng::Ray r = camera.RayThroughScreenPoint(screen);
            // The same pixel must come back from near and far along the ray. The world tolerance
            // below grows with the distance, from 0.002 at 1 to 0.8 at 400, because a small error
            // on the screen widens with depth.
            for (const float distance : {1.0f, 25.0f, 400.0f}) {
                const Vec3 back = camera.WorldToScreen(r.GetPoint(distance));
                EXPECT_NEAR(back.x, screen.x, 0.02f) << lens.name;
                EXPECT_NEAR(back.y, screen.y, 0.02f) << lens.name;
                // And ScreenToWorld at that depth finds the point again.
                ExpectNear(camera.ScreenToWorld(back), r.GetPoint(distance), 2e-3f * distance, lens.name);
            }
        }
    }
}

TEST(Camera, ScreenIsPortraitUntilABackEndSetsItAndATargetBringsItsOwnSize)
{
    Engine engine;
    Camera& camera = engine.CreateGameObject("cam").AddComponent<Camera>();
    EXPECT_EQ(camera.TargetSize(), Vec2(1080, 1920));
    EXPECT_FLOAT_EQ(camera.Aspect(), 1080.0f / 1920.0f);
    // A point straight ahead lands in the middle of the screen, its z the distance in front.
    const Vec3 ahead = camera.WorldToScreen({0, 0, 10});
    ExpectNear(ahead, {540, 960, 10}, 1e-3f, "ahead");
    // Above the centre by the half field of view's tangent lands on the top edge.
    const float top = 10.0f * std::tan(glm::radians(Camera::kDefaultFieldOfView / 2));
    // The top edge is y 1920 and not 0, so screen y grows upwards.
    EXPECT_NEAR(camera.WorldToScreen({0, top, 10}).y, 1920.0f, 0.05f);

    // The camera already exists here and is told nothing, so it has to ask for the current size
    // and not keep the one it started with.
    engine.Render().SetScreenSize(540, 960);
    EXPECT_EQ(camera.TargetSize(), Vec2(540, 960));
    // From here the target's size replaces the screen's, and the aspect follows it: 512 by 256
    // gives 2.
    camera.SetTargetTexture(std::make_shared<eng::RenderTarget>(eng::RenderTargetDesc{.Width = 512, .Height = 256}));
    EXPECT_EQ(camera.TargetSize(), Vec2(512, 256));
    EXPECT_FLOAT_EQ(camera.Aspect(), 2.0f);
}

}  // namespace
