/*
 * Holds the easing functions to known values: every curve at its start, middle and end, then the
 * cases those three points miss, such as time past the end, durations of zero or less and input
 * outside the unit range. Evaluate is called in two forms, with a ready fraction or with elapsed
 * time and duration. The last test covers the names, which must lead back to the same ease.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace {

using tween::Ease;

struct EaseCase {
    Ease ease;
    float atHalf;  // the textbook value at t = 0.5
};

// Values at the midpoint worked out by hand from the Penner formulas (overshoot 1.70158,
// elastic amplitude 1 and period 0.3, in-out elastic period 0.45).
const EaseCase kCases[] = {
    {Ease::Linear, 0.5f},          {Ease::InSine, 0.29289322f},  // 1 - cos(pi/4)
    {Ease::OutSine, 0.70710678f},                                // sin(pi/4)
    {Ease::InOutSine, 0.5f},       {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
    {Ease::InOutQuad, 0.5f},       {Ease::InCubic, 0.125f},       {Ease::OutCubic, 0.875f},
    {Ease::InOutCubic, 0.5f},      {Ease::InQuart, 0.0625f},      {Ease::OutQuart, 0.9375f},
    {Ease::InOutQuart, 0.5f},      {Ease::InQuint, 0.03125f},     {Ease::OutQuint, 0.96875f},
    {Ease::InOutQuint, 0.5f},      {Ease::InExpo, 0.03125f},       // 2^-5
    {Ease::OutExpo, 0.96875f},                                     // 1 - 2^-5
    {Ease::InOutExpo, 0.5f},       {Ease::InCirc, 0.13397460f},    // 1 - sqrt(3/4)
    {Ease::OutCirc, 0.86602540f},                                  // sqrt(3/4)
    {Ease::InOutCirc, 0.5f},       {Ease::InElastic, -0.015625f},  // -(2^-5 sin(-23/6 pi)) = -2^-5 / 2
    {Ease::OutElastic, 1.015625f},                                 // 2^-5 sin(17/6 pi) + 1
    {Ease::InOutElastic, 0.5f},    {Ease::InBack, -0.08769750f},   // 0.25 (2.70158 / 2 - 1.70158)
    {Ease::OutBack, 1.08769750f},  {Ease::InOutBack, 0.5f},       {Ease::InBounce, 0.234375f},  // 1 - OutBounce(0.5)
    {Ease::OutBounce, 0.765625f},  // 7.5625 (0.5 - 1.5/2.75)^2 + 0.75
    {Ease::InOutBounce, 0.5f},
};

TEST(Ease, EveryCurveMatchesItsFormulaAtStartMiddleAndEnd)
{
    // A new ease without a row here stops the build. Only the number of rows is compared, so a row
    // entered twice in place of another would pass.
    static_assert(std::size(kCases) == static_cast<size_t>(tween::kEaseCount));
    for (const EaseCase& c : kCases) {
        const std::string name(tween::EaseName(c.ease));
        EXPECT_NEAR(tween::Evaluate(c.ease, 0.0f), 0.0f, 1e-6f) << name;
        EXPECT_NEAR(tween::Evaluate(c.ease, 0.5f), c.atHalf, 1e-5f) << name;
        EXPECT_NEAR(tween::Evaluate(c.ease, 1.0f), 1.0f, 1e-6f) << name;
    }
}

// The midpoint in the table falls in the second parabola (1/2.75 = 0.364 up to 2/2.75 = 0.727), so
// the first one needs a point of its own: 7.5625 * 0.0625 = 0.4727.
TEST(Ease, OutBounceQuarterHitsTheFirstParabola)
{
    // t = 0.25 lies before 1/2.75: 7.5625 t^2.
    EXPECT_NEAR(tween::Evaluate(Ease::OutBounce, 0.25f), 7.5625f * 0.0625f, 1e-6f);
}

TEST(Ease, TimeOverDurationIsNotClampedPastTheEnd)
{
    // Travelling targets read the ease after their travel time: linear keeps growing, an out-quad
    // turns back, and a zero duration counts as finished.
    EXPECT_FLOAT_EQ(tween::Evaluate(Ease::Linear, 7.5f, 5.0f), 1.5f);
    EXPECT_FLOAT_EQ(tween::Evaluate(Ease::OutQuad, 7.5f, 5.0f), 0.75f);  // -1.5 (1.5 - 2)
    // 2.5 of 5 is the fraction 0.5, so the timed form must give the table's midpoint value.
    EXPECT_FLOAT_EQ(tween::Evaluate(Ease::InOutSine, 2.5f, 5.0f), 0.5f);
    // Duration 0 and, below, a negative one give the end value whatever the elapsed time; dividing
    // by them would give infinity or a negative fraction.
    EXPECT_FLOAT_EQ(tween::Evaluate(Ease::OutQuad, 1.0f, 0.0f), 1.0f);
    EXPECT_FLOAT_EQ(tween::Evaluate(Ease::OutQuad, 1.0f, -2.0f), 1.0f);
}

TEST(Ease, CirclesHoldTheirEndOutsideTheUnitRangeInsteadOfGivingNaN)
{
    // At 2 the root is sqrt(1 - (2 - 1)^2) = 0, the last point where the out-circle is still a
    // real number.
    EXPECT_FLOAT_EQ(tween::Evaluate(Ease::OutCirc, 2.0f), 0.0f);
    // The bare formula would take the root of 1 - 1.5^2 = -1.25 here, and of 1 - (-2)^2 = -3 in
    // the next line. A NaN let through would spread into whatever position is computed from it.
    EXPECT_FALSE(std::isnan(tween::Evaluate(Ease::InCirc, 1.5f)));
    EXPECT_FALSE(std::isnan(tween::Evaluate(Ease::InOutCirc, -1.0f)));
}

TEST(Ease, NamesRoundTripAndUnknownNamesAreRefused)
{
    // The cast relies on the eases being numbered from 0 to kEaseCount - 1 without gaps.
    for (int i = 0; i < tween::kEaseCount; ++i) {
        const auto ease = static_cast<Ease>(i);
        const auto parsed = tween::ParseEase(tween::EaseName(ease));
        ASSERT_TRUE(parsed.has_value()) << i;
        EXPECT_EQ(*parsed, ease);
    }
    EXPECT_EQ(tween::ParseEase("OutQuad"), Ease::OutQuad);
    // Names match by exact case.
    EXPECT_FALSE(tween::ParseEase("outquad").has_value());
    EXPECT_FALSE(tween::ParseEase("").has_value());
    // A value outside the enum gets an empty name, which ParseEase refuses in turn, so it can't
    // come back as some real ease.
    EXPECT_TRUE(tween::EaseName(static_cast<Ease>(999)).empty());
}

}  // namespace
