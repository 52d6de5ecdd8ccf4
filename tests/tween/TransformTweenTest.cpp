/*
 * Runs tweens on scene objects inside the engine's frame loop. The fixture hooks the tween manager
 * into the engine's tween stage, so each Tick advances the tweens with that frame's scaled and
 * real time. Tests start tweens on transforms, tick frames of a sixtieth of a second and read the
 * transforms back, also under slow motion and when the object is destroyed in mid-tween.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Curve.h"
#include "platform/engine/Engine.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

namespace {

using eng::Vec3;

struct TransformTweens : ::testing::Test {
    TransformTweens()
    {
        // Scaled time goes first and real time second; swapping them would make ordinary tweens
        // ignore the game speed and unscaled ones follow it.
        engine.AddHook(eng::FrameStage::Tweens,
                       [&](const eng::Time& t) { tweens.Update(t.DeltaTime, t.UnscaledDeltaTime); });
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) engine.Tick(1.0f / 60);
    }
    eng::Engine engine;
    tween::TweenManager tweens;
};

TEST_F(TransformTweens, EachKindMovesItsPropertyToTheEnd)
{
    auto& parent = engine.CreateGameObject("parent");
    // The offset keeps local and world positions apart: for the child, world 0 is local -10.
    parent.transform().SetPosition({10, 0, 0});
    auto& go = engine.CreateGameObject("box");
    go.transform().SetParent(&parent.transform());
    eng::Transform& t = go.transform();
    tween::LocalMove(tweens, t, {0, 2, 0}, 0.5f);
    tween::Scale(tweens, t, {2, 2, 2}, 0.5f);
    // The shorter arc: from 0 to 270 degrees of yaw goes back through 315, not on through 90.
    tween::LocalRotate(tweens, t, Vec3(0, 270, 0), 0.5f).SetEase(tween::Ease::Linear);
    // 15 frames are 0.25 s of 0.5 s. The short arc to 270 is 90 degrees backwards, so half of it
    // is 45.
    Frames(15);  // half way
    EXPECT_NEAR(glm::degrees(glm::angle(t.LocalRotation())), 45.0f, 0.5f);
    EXPECT_LT(t.LocalRotation().y, 0.0f);  // turning the negative way
    Frames(20);
    EXPECT_EQ(t.LocalPosition(), Vec3(0, 2, 0));
    EXPECT_EQ(t.LocalScale(), Vec3(2.0f));
    EXPECT_NEAR(t.LocalEulerAngles().y, 270.0f, 1e-3f);
    // Move works in the world.
    tween::Move(tweens, t, {0, 0, 0}, 0.25f);
    Frames(20);
    EXPECT_LT(glm::length(t.Position()), 1e-5f);
    EXPECT_EQ(t.LocalPosition(), Vec3(-10, 0, 0));
}

TEST_F(TransformTweens, ARealTimeTweenEndsAfterItsRealDurationInSlowMotion)
{
    auto& go = engine.CreateGameObject("recoil");
    bool done = false;
    tween::LocalMove(tweens, go.transform(), {0, 0, 1}, 0.5f).SetUnscaled().OnComplete([&] { done = true; });
    auto& slow = engine.CreateGameObject("slow");
    tween::LocalMove(tweens, slow.transform(), {0, 0, 1}, 0.5f);
    engine.SetTimeScale(0.1f);
    // 32 frames are about 0.53 s of real time but only about 0.053 s at a tenth of the speed, so
    // the second tween is hardly under way.
    Frames(32);  // half a second and a little
    EXPECT_TRUE(done);
    EXPECT_EQ(go.transform().LocalPosition(), Vec3(0, 0, 1));
    EXPECT_LT(slow.transform().LocalPosition().z, 0.3f);
}

TEST_F(TransformTweens, KillingTheTargetOrDestroyingTheObjectEndsTheTweenWithOnKill)
{
    auto& a = engine.CreateGameObject("a");
    std::vector<std::string> ends;
    tween::LocalMove(tweens, a.transform(), {5, 0, 0}, 1.0f)
        .OnKill([&] { ends.push_back("a killed"); })
        .OnComplete([&] { ends.push_back("a completed"); });
    Frames(10);
    // The target to kill by is the transform, not the game object.
    EXPECT_EQ(tweens.KillTarget(&a.transform()), 1);
    EXPECT_EQ(ends, std::vector<std::string>{"a killed"});

    // Destroyed in the frame's update: the tween step sees it going and writes nothing.
    struct Destroyer : eng::Behaviour {
        using Behaviour::Behaviour;
        void Update() override
        {
            if (victim) gameObject().engine().Destroy(*victim);
            // Cleared so that Destroy is asked for only once.
            victim = nullptr;
        }
        eng::GameObject* victim = nullptr;
    };
    auto& b = engine.CreateGameObject("b");
    auto& killer = engine.CreateGameObject("killer").AddComponent<Destroyer>();
    tween::Scale(tweens, b.transform(), {3, 3, 3}, 1.0f).OnKill([&] { ends.push_back("b killed"); });
    Frames(10);
    const Vec3 before = b.transform().LocalScale();
    Vec3 atEnd(0.0f);
    // The scale has to be read inside the frame, while b is marked as destroyed but can still be
    // reached. The hook stays registered and refers to b and to locals, so no further frame may be
    // ticked after the one that destroys b.
    engine.AddHook(eng::FrameStage::EndOfFrame, [&](const eng::Time&) {
        if (!b.Destroyed()) return;
        atEnd = b.transform().LocalScale();
    });
    killer.victim = &b;
    Frames(1);  // b is gone after this frame; its last scale was written the frame before
    EXPECT_EQ(atEnd, before);
    EXPECT_EQ(ends, (std::vector<std::string>{"a killed", "b killed"}));
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TransformTweens, ACurveEasesATween)
{
    std::string error;
    const auto curve = eng::Curve::FromJson(nlohmann::json::parse("[[0, 0], [0.5, 1], [1, 1]]"), error);
    // Stops the test before an empty curve could be dereferenced below.
    ASSERT_TRUE(curve) << error;
    auto& go = engine.CreateGameObject("go");
    tween::LocalMove(tweens, go.transform(), {0, 10, 0}, 1.0f).SetEase(tween::CurveEase(*curve));
    // 31 frames are just past half of the 1 s move. The tween is still running, so the end value
    // comes from the curve and not from completion.
    Frames(31);
    EXPECT_NEAR(go.transform().LocalPosition().y, 10.0f, 1e-3f);  // the curve is at 1 from half way
}

}  // namespace
