/*
 * Checks a keyed curve's values inside and outside its key range, then its JSON form in both
 * directions, including input that has to be refused with an error text.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Curve.h"

namespace {

using eng::Curve;

TEST(Curve, HermiteBetweenKeysClampedBeyondAndReadFromJson)
{
    const Curve linear = Curve::Linear();
    for (const float t : {0.0f, 0.25f, 0.5f, 0.9f}) EXPECT_NEAR(linear.Evaluate(t), t, 1e-6f);
    EXPECT_EQ(linear.Evaluate(-1.0f), 0.0f);
    EXPECT_EQ(linear.Evaluate(3.0f), 1.0f);
    // Flat tangents make a smooth step: a quarter of the way gives 5/32.
    const Curve step({{0, 0, 0, 0}, {1, 1, 0, 0}});
    // With zero slopes the curve comes down to 3t^2 - 2t^3: at 0.25 that is 0.1875 - 0.03125 =
    // 0.15625.
    EXPECT_NEAR(step.Evaluate(0.25f), 0.15625f, 1e-6f);
    EXPECT_NEAR(step.Evaluate(0.5f), 0.5f, 1e-6f);
    EXPECT_EQ(Curve().Evaluate(0.5f), 0.0f);

    std::string error;
    const auto read = Curve::FromJson(nlohmann::json::parse("[[0, 0, 1, 1], [1, 1, 1, 1]]"), error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(*read, linear);
    EXPECT_EQ(Curve::FromJson(read->ToJson(), error), read);
    for (const char* bad : {"{}", "[[0]]", "[[0, 1, 2]]", "[[1, 0], [0, 1]]", "[[0, \"x\"]]"}) {
        // Emptied each round, so that a message left by an earlier case can't satisfy the check
        // below.
        error.clear();
        EXPECT_FALSE(Curve::FromJson(nlohmann::json::parse(bad), error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

}  // namespace
