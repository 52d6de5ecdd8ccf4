#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/core/GameManager.h"
#include "game/frame/ui/TimerComponent.h"
#include "game/frame/widgets/AutoDragSpin.h"
#include "game/frame/widgets/AutoDragSpinRange.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace {

using game::AutoDragSpin;
using game::AutoDragSpinRange;

// Signed turn of a rotation about one axis, in degrees.
float TurnAbout(eng::Quat q, const eng::Vec3& axis)
{
    if (q.w < 0.0f) q = -q;
    const float angle = glm::degrees(glm::angle(q));
    return glm::dot(glm::axis(q), axis) >= 0.0f ? angle : -angle;
}

class DragSpin : public ::testing::Test {
protected:
    DragSpin()
    {
        m_Previous = game::GameManager::Timer();
        game::GameManager::SetTimer(&timers);
    }
    ~DragSpin() override { game::GameManager::SetTimer(m_Previous); }

    float Yaw() const { return TurnAbout(model.transform().LocalRotation(), {0.0f, 1.0f, 0.0f}); }
    void Run(int frames, float dt = 1.0f / 60.0f)
    {
        for (int i = 0; i < frames; ++i) engine.Tick(dt);
    }
    // One drag event in a frame whose horizontal look axis reads `axis`.
    void DragFrame(AutoDragSpin& spin, float axis, float dt = 1.0f / 60.0f)
    {
        engine.GetInput().QueueAxes({axis, 0.0f});
        engine.Tick(dt);
        spin.DragRotate();
    }

    eng::Engine engine;
    game::TimerComponent& timers = engine.CreateGameObject("hub").AddComponent<game::TimerComponent>();
    eng::GameObject& model = engine.CreateGameObject("model");
    game::TimerComponent* m_Previous = nullptr;
};

TEST_F(DragSpin, OwnMotionIsPerFrame)
{
    auto& spin = model.AddComponent<AutoDragSpin>();
    Run(30, 1.0f / 60.0f);  // half a second at 60 fps
    EXPECT_NEAR(Yaw(), 30.0f, 1e-3f);
    Run(15, 1.0f / 30.0f);  // half a second at 30 fps
    EXPECT_NEAR(Yaw(), 45.0f, 1e-3f);
    spin.SetSpinTempo(-2.0f);
    Run(10);
    EXPECT_NEAR(Yaw(), 25.0f, 1e-3f);
}

TEST_F(DragSpin, ADragTurnsAgainstTheAxisWhateverTheGameSpeed)
{
    struct Case {
        float speed;
        float dt;
        float axis;
        float yaw;  // after one drag event: -axis x real dt x 300
    };
    const Case cases[] = {
        {1.0f, 0.02f, 1.0f, -6.0f},
        {0.5f, 0.02f, 1.0f, -6.0f},
        {1.0f, 0.02f, -2.0f, 12.0f},
        {0.0f, 0.02f, 1.0f, -6.0f},  // stood still: real frame time, no 0 / 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed);
        eng::Engine local;  // fresh smoothing, so the smoothed frame time is this frame's
        local.SetTimeScale(c.speed);
        eng::GameObject& m = local.CreateGameObject("model");
        auto& spin = m.AddComponent<AutoDragSpin>();
        local.GetInput().QueueAxes({c.axis, 0.0f});
        local.Tick(c.dt);
        const float before = TurnAbout(m.transform().LocalRotation(), {0.0f, 1.0f, 0.0f});
        spin.DragRotate();
        const float after = TurnAbout(m.transform().LocalRotation(), {0.0f, 1.0f, 0.0f});
        EXPECT_NEAR(after - before, c.yaw, 1e-3f);
        EXPECT_TRUE(std::isfinite(spin.LastDragStep()));
    }
}

TEST_F(DragSpin, ResumesHalfASecondAfterTheLastRelease)
{
    auto& spin = model.AddComponent<AutoDragSpin>();
    Run(1);
    DragFrame(spin, 1.0f);
    spin.ScheduleAutoSpin();
    const float held = Yaw();
    Run(15);  // a quarter second: still
    EXPECT_FLOAT_EQ(Yaw(), held);
    DragFrame(spin, 0.0f);  // a drag again inside the delay cancels it
    spin.ScheduleAutoSpin();
    Run(24);
    EXPECT_FLOAT_EQ(Yaw(), held);
    EXPECT_TRUE(spin.IsDragging());
    Run(12);  // 0.5 s after the last release
    EXPECT_FALSE(spin.IsDragging());
    const float resumed = Yaw();
    Run(10);
    EXPECT_NEAR(Yaw(), resumed + 10.0f, 1e-3f);
}

TEST_F(DragSpin, TheDelayRunsOnGameTimeAndADragWithoutReleaseHolds)
{
    auto& spin = model.AddComponent<AutoDragSpin>();
    DragFrame(spin, 1.0f);
    Run(120);
    EXPECT_TRUE(spin.IsDragging());

    spin.ScheduleAutoSpin();
    engine.SetTimeScale(0.0f);
    Run(120);
    EXPECT_TRUE(spin.IsDragging());
    engine.SetTimeScale(1.0f);
    Run(31);
    EXPECT_FALSE(spin.IsDragging());
}

TEST_F(DragSpin, ARangeSwingsBetweenItsLimits)
{
    auto& spin = model.AddComponent<AutoDragSpinRange>();
    spin.SetAngleRange(30.0f);
    spin.SetRotateDir(game::RotateAxis::Y);
    float highest = 0.0f;
    float lowest = 0.0f;
    int turns = 0;
    int sign = spin.SwingSign();
    Run(1);
    EXPECT_NEAR(Yaw(), 0.5f, 1e-3f);  // 30 degrees per second at 60 fps
    for (int i = 0; i < 60 * 6; ++i) {
        Run(1);
        highest = std::max(highest, Yaw());
        lowest = std::min(lowest, Yaw());
        if (spin.SwingSign() != sign) {
            ++turns;
            sign = spin.SwingSign();
        }
    }
    EXPECT_GT(highest, 30.0f);
    EXPECT_LT(highest, 31.0f);
    EXPECT_LT(lowest, -30.0f);
    EXPECT_GT(lowest, -31.0f);
    // 60 degrees a swing at 30 degrees per second: a turn every 2 s after the first second.
    EXPECT_EQ(turns, 3);
}

TEST_F(DragSpin, ARangeStartedOffCentreStaysInItsLimits)
{
    // 350 degrees of yaw is stored as the quaternion half with w < 0: the swing still reads it as
    // 10 degrees to the negative side.
    model.transform().SetLocalEulerAngles({0.0f, 350.0f, 0.0f});
    ASSERT_LT(model.transform().LocalRotation().w, 0.0f);
    auto& spin = model.AddComponent<AutoDragSpinRange>();
    spin.SetAngleRange(30.0f);
    for (int i = 0; i < 60 * 6; ++i) {
        Run(1);
        ASSERT_LT(std::fabs(Yaw()), 31.0f) << "frame " << i;
    }
}

TEST_F(DragSpin, ARangeAboutXLeavesTheOtherAxesAlone)
{
    auto& spin = model.AddComponent<AutoDragSpinRange>();
    spin.SetAngleRange(20.0f);
    spin.SetRotateDir(game::RotateAxis::X);
    Run(90);
    const eng::Quat q = model.transform().LocalRotation();
    EXPECT_NEAR(std::fabs(glm::axis(q).x), 1.0f, 1e-4f);
    EXPECT_LE(std::fabs(TurnAbout(q, {1.0f, 0.0f, 0.0f})), 20.5f);
}

}  // namespace
