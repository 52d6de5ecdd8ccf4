/*
 * Drives virtual cameras through a real engine and checks what a brain writes to the camera beside
 * it. The fixture's hook advances the tweens inside the engine's tick, so tweened offsets and the
 * brain's work share one frame. The tests change priorities, enabled states or follow settings,
 * tick some frames, then compare the camera's transform and field of view with worked-out values.
 */
#include <gtest/gtest.h>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/rig/CameraBrain.h"
#include "platform/rig/VirtualCamera.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenManager.h"

namespace {

using eng::Vec3;

struct Brains : ::testing::Test {
    Brains()
    {
        // Tweens move only through this hook, so a test must tick the engine to advance them. The
        // hook refers to the fixture's own manager.
        engine.AddHook(eng::FrameStage::Tweens,
                       [&](const eng::Time& t) { tweens.Update(t.DeltaTime, t.UnscaledDeltaTime); });
        auto& go = engine.CreateGameObject("Main");
        camera = &go.AddComponent<eng::Camera>();
        brain = &go.AddComponent<rig::CameraBrain>();
        brain->SetBlendTime(1.0f);
    }
    // The equal default priority leaves the choice to activation order unless a test sets another.
    rig::VirtualCamera& Virtual(const char* name, Vec3 at, float fov, int priority = 10)
    {
        auto& go = engine.CreateGameObject(name);
        go.transform().SetPosition(at);
        auto& v = go.AddComponent<rig::VirtualCamera>();
        v.SetPriority(priority);
        v.GetLens().FieldOfView = fov;
        return v;
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) engine.Tick(1.0f / 60);
    }
    Vec3 CameraAt() const { return camera->transform().Position(); }

    eng::Engine engine;
    tween::TweenManager tweens;
    eng::Camera* camera;
    rig::CameraBrain* brain;
};

TEST_F(Brains, TheHighestPriorityIsLiveTheLastActivatedOnATieAndAChangeBlendsByItsEase)
{
    auto& a = Virtual("a", {0, 0, 0}, 40);
    auto& b = Virtual("b", {10, 0, 0}, 60);
    Frames(1);
    EXPECT_EQ(brain->LiveCamera(), &b);     // same priority, made (and enabled) later
    EXPECT_EQ(CameraAt(), Vec3(10, 0, 0));  // the first camera cuts in
    EXPECT_EQ(camera->FieldOfView(), 60.0f);

    a.SetEnabled(false);
    a.SetEnabled(true);  // activated last now
    Frames(1);
    EXPECT_EQ(brain->LiveCamera(), &a);
    EXPECT_TRUE(brain->IsBlending());
    // The frame that starts the blend adds no time to it: these 30 frames alone make 0.5 s. One
    // frame more would shift x by about 0.26, beyond the 0.05 allowed.
    Frames(30);  // half a second more
    // Halfway through the ease w is 0.5, so x is about 5 and the field of view about 50.
    const float w = tween::Evaluate(tween::Ease::InOutSine, 0.5f, 1.0f);
    EXPECT_NEAR(CameraAt().x, 10.0f * (1 - w), 0.05f);
    EXPECT_NEAR(camera->FieldOfView(), 60.0f + (40.0f - 60.0f) * w, 0.1f);
    // With the 30 before, 61 frames pass the one-second end, so the exact comparisons below hold.
    Frames(31);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(CameraAt(), Vec3(0, 0, 0));
    EXPECT_EQ(camera->FieldOfView(), 40.0f);

    // With no blend time a change cuts.
    brain->SetBlendTime(0.0f);
    // b now outranks a, 20 to 10, whatever the activation order.
    b.SetPriority(20);
    Frames(1);
    EXPECT_EQ(CameraAt(), Vec3(10, 0, 0));
    EXPECT_FALSE(brain->IsBlending());

    // Disabled, the brain leaves the camera alone.
    brain->SetEnabled(false);
    camera->transform().SetPosition({3, 3, 3});
    // This makes a the highest again, a change that would move the camera if the brain still ran.
    b.SetPriority(0);
    Frames(5);
    EXPECT_EQ(CameraAt(), Vec3(3, 3, 3));
}

TEST_F(Brains, AFollowOffsetTweenedThisFrameShowsThisFrame)
{
    auto& target = engine.CreateGameObject("bullet");
    target.transform().SetPosition({0, 0, 100});
    target.transform().SetLocalEulerAngles({0, 90, 0});
    auto& v = Virtual("kill", {0, 0, 0}, 40);
    v.SetFollow(&target);
    v.SetLookAt(&target);
    v.SetFollowOffset({0, 0, -5});  // behind it, in its own frame: -5 along its forward (+X)
    Frames(1);
    EXPECT_LT(glm::distance(CameraAt(), Vec3(-5, 0, 100)), 1e-4f);
    // The camera looks at its target.
    EXPECT_LT(glm::distance(camera->transform().Forward(), Vec3(1, 0, 0)), 1e-4f);

    // The offset changes in the Tweens stage. A brain that placed the camera before it would lag
    // by one step of about 0.17 in y, far over the tolerance.
    tweens.Value(Vec3(0, 0, -5), Vec3(0, 10, -5), 1.0f, [&](Vec3 o) { v.SetFollowOffset(o); })
        .SetEase(tween::Ease::Linear);
    Frames(2);
    EXPECT_LT(
        glm::distance(CameraAt(), target.transform().Position() + target.transform().Rotation() * v.FollowOffset()),
        1e-4f);
    // Shows the tween really ran; with a still offset the comparison above would prove nothing
    // about order.
    EXPECT_GT(v.FollowOffset().y, 0.0f);

    // In World binding the offset is added as it is, without the target's 90 degree turn.
    v.SetBinding(rig::FollowBinding::World);
    Frames(1);
    EXPECT_LT(glm::distance(CameraAt(), target.transform().Position() + v.FollowOffset()), 1e-4f);
    // A destroyed target leaves the camera where its object stands.
    engine.Destroy(target);
    Frames(2);
    EXPECT_EQ(v.Follow(), nullptr);
}

}  // namespace
