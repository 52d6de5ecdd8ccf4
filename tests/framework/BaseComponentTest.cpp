/*
 * Tests the default settings and how a change of game speed is passed on. The component knows no
 * engine: it hands the time scale and the physics step to two sinks, which these tests replace
 * with lambdas that store the latest value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/framework/base/BaseComponent.h"
#include "platform/framework/base/LogCapture.h"

namespace {

using fw::BaseComponent;

TEST(BaseComponentTest, DefaultsAreSafeForARelease)
{
    BaseComponent base;
    EXPECT_FALSE(base.IsOpenGM());
    EXPECT_FALSE(base.IsWithOutAds());
    EXPECT_FALSE(base.EditorResourceMode());
    EXPECT_EQ(base.EditorLanguage(), fw::Language::Unspecified);
    EXPECT_FLOAT_EQ(base.GameSpeed(), 1.0f);
    EXPECT_FLOAT_EQ(base.FixedDeltaTime(), BaseComponent::kDefaultFixedDeltaTime);
}

TEST(BaseComponentTest, GameSpeedIsClampedAndReachesTheEngine)
{
    BaseComponent base;
    float timeScale = -1.0f;
    float step = -1.0f;
    // Both locals start at -1, a value the component does not send, so the checks prove that the
    // sink was called.
    base.SetTimeScaleSink([&](float v) { timeScale = v; });
    base.SetFixedDeltaTimeSink([&](float v) { step = v; });
    EXPECT_FLOAT_EQ(timeScale, 1.0f) << "a sink hears the current value when connected";
    EXPECT_FLOAT_EQ(step, 0.02f);

    struct Case {
        float in;
        float speed;
    };
    // NaN compares false with everything, so a plain "less than zero" test would let it through;
    // it has to end as 0 like a negative speed.
    for (const Case c :
         {Case{0.5f, 0.5f}, Case{-2.0f, 0.0f}, Case{std::numeric_limits<float>::quiet_NaN(), 0.0f}, Case{3.0f, 3.0f}}) {
        base.SetGameSpeed(c.in);
        EXPECT_FLOAT_EQ(base.GameSpeed(), c.speed) << c.in;
        EXPECT_FLOAT_EQ(timeScale, c.speed) << c.in;
    }
    EXPECT_FLOAT_EQ(step, 0.02f) << "plain game speed leaves the physics step alone";
}

TEST(BaseComponentTest, FixPhysicsSpeedScalesTheStepWithTheSpeed)
{
    BaseComponent base;
    float timeScale = -1.0f;
    float step = -1.0f;
    base.SetTimeScaleSink([&](float v) { timeScale = v; });
    base.SetFixedDeltaTimeSink([&](float v) { step = v; });
    base.SetDefaultFixdeltaTime(0.01f);
    base.SetGameFixPhysicsSpeed(0.1f);
    EXPECT_FLOAT_EQ(timeScale, 0.1f);
    // The default step of 0.01 times the speed of 0.1 gives 0.001, so slow motion keeps the same
    // number of physics steps per frame.
    EXPECT_FLOAT_EQ(step, 0.001f);
    base.SetGameFixPhysicsSpeed(0.0f);
    EXPECT_FLOAT_EQ(timeScale, 0.0f);
    EXPECT_FLOAT_EQ(step, 0.01f) << "never a zero step";
    base.SetGameFixPhysicsSpeed(1.0f);
    EXPECT_FLOAT_EQ(step, 0.01f);

    fw::LogCapture log;
    base.SetDefaultFixdeltaTime(0.0f);
    // The rejected value leaves the earlier 0.01 in place.
    EXPECT_FLOAT_EQ(base.DefaultFixdeltaTime(), 0.01f);
    EXPECT_TRUE(log.Contains(fw::LogLevel::Error, "physics step"));
}

}  // namespace
