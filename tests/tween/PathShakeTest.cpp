/*
 * Drives path and shake tweens by hand and checks the positions they write. A tween reads and
 * writes the fixture's position through a getter and a setter, and moves only when Run updates the
 * manager, so each sample belongs to an exact time. The paths are checked for speed, waypoints and
 * end point, the shakes for repeatability, bounds and coming to rest. Where several shakes share
 * one manager, each must have finished before the next starts, since all of them write the same
 * position.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

namespace {

using tween::Ease;
using tween::PathType;
using tween::Tween;
using tween::TweenManager;

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float tolerance = 1e-4f)
{
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

class PathShakeTest : public ::testing::Test {
protected:
    tween::Getter<glm::vec3> Get()
    {
        // Captures the fixture, not a copy of the position, so the tween sees where the target
        // stands at the moment it asks.
        return [this] { return pos; };
    }
    tween::Setter<glm::vec3> Set()
    {
        return [this](glm::vec3 p) { pos = p; };
    }
    // Positions seen after each of `frames` steps of `dt`.
    std::vector<glm::vec3> Run(int frames, float dt)
    {
        std::vector<glm::vec3> seen;
        for (int i = 0; i < frames; ++i) {
            m_Tweens.Update(dt, dt);
            seen.push_back(pos);
        }
        return seen;
    }

    TweenManager m_Tweens;
    glm::vec3 pos{0.0f};
};

// The two legs are 10 long each, 20 over 2 s, so each step of 0.5 s covers 5 units and the corner
// is reached on the second step.
TEST_F(PathShakeTest, ALinearPathMovesAtAnEvenSpeedFromWhereTheTargetStands)
{
    m_Tweens.ToPath(Get(), Set(), {{10.0f, 0.0f, 0.0f}, {10.0f, 10.0f, 0.0f}}, 2.0f).SetEase(Ease::Linear);
    pos = {0.0f, 0.0f, 0.0f};  // where it stands when the path begins, not when it was made
    const auto seen = Run(4, 0.5f);
    ExpectNear(seen[0], {5.0f, 0.0f, 0.0f});
    ExpectNear(seen[1], {10.0f, 0.0f, 0.0f});
    ExpectNear(seen[2], {10.0f, 5.0f, 0.0f});
    ExpectNear(seen[3], {10.0f, 10.0f, 0.0f});
    // A tween that has run its time leaves the manager without being killed.
    EXPECT_EQ(m_Tweens.ActiveCount(), 0u);
}

TEST_F(PathShakeTest, AStraightPathToOnePointFollowsItsEase)
{
    // The kill-cam's bullet: to the target point with an in-out sine, halfway at half time.
    pos = {0.0f, 1.0f, 0.0f};
    m_Tweens.ToPath(Get(), Set(), {{0.0f, 1.0f, 100.0f}}, 1.0f).SetEase(Ease::InOutSine);
    const auto seen = Run(4, 0.25f);
    // An even speed would stand at 25 after a quarter of the time; the sine gives (1 - cos(pi/4))
    // / 2 = 0.146, about 14.6.
    EXPECT_LT(seen[0].z, 25.0f);  // slow start
    ExpectNear(seen[1], {0.0f, 1.0f, 50.0f});
    ExpectNear(seen[3], {0.0f, 1.0f, 100.0f});
}

TEST_F(PathShakeTest, ACatmullRomPathPassesThroughItsWaypointsAndEndsOnTheLast)
{
    const glm::vec3 corner(10.0f, 0.0f, 0.0f);
    const glm::vec3 last(10.0f, 10.0f, 0.0f);
    m_Tweens.ToPath(Get(), Set(), {corner, last}, 1.0f, PathType::CatmullRom, 20).SetEase(Ease::Linear);
    // Small steps, because the corner is caught only by sampling: a path of a little over 20 units
    // in 1000 steps moves about 0.02 a step, well inside the 0.05 allowed below.
    const auto seen = Run(1000, 0.001f);
    float nearest = 1e9f;
    float farthestInside = 0.0f;  // a curve cuts no straight line: it bulges past the corner
    for (const glm::vec3& p : seen) {
        nearest = std::min(nearest, glm::length(p - corner));
        farthestInside = std::max(farthestInside, p.x);
    }
    EXPECT_LT(nearest, 0.05f);
    // Passing near the corner alone would also fit straight legs, whose x never goes over 10; only
    // the bulge shows that the curve was used.
    EXPECT_GT(farthestInside, 10.0f);
    ExpectNear(seen.back(), last);
}

TEST_F(PathShakeTest, APathWithoutWaypointsStaysPutAndEnds)
{
    pos = {1.0f, 2.0f, 3.0f};
    const Tween t = m_Tweens.ToPath(Get(), Set(), {}, 0.5f);
    // Two steps of 0.25 s make up the whole 0.5 s, so the tween must be over even though it had
    // nowhere to go.
    Run(2, 0.25f);
    ExpectNear(pos, {1.0f, 2.0f, 3.0f});
    EXPECT_FALSE(t.IsActive());
}

TEST_F(PathShakeTest, AShakeIsMadeByItsSeedAndComesToRestWhereItBegan)
{
    auto shake = [&](std::uint32_t seed) {
        // Put back before each shake, because the jumps are taken around the place the target
        // starts from; runs from different places could not be compared.
        pos = {100.0f, 50.0f, 0.0f};
        m_Tweens.ShakeVec3(Get(), Set(), 0.5f, glm::vec3(50.0f, 50.0f, 0.0f), 10, 90.0f, true, seed);
        // 10 steps of 0.05 s cover the full 0.5 s, so the shake is finished when the next call
        // begins.
        return Run(10, 0.05f);
    };
    const auto first = shake(7);
    const auto again = shake(7);
    const auto other = shake(8);
    // Compared exactly, without a tolerance: the same seed and the same steps must give the same
    // floats.
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
    ExpectNear(first.back(), {100.0f, 50.0f, 0.0f});
    EXPECT_EQ(m_Tweens.ActiveCount(), 0u);
}

struct ShakeCase {
    const char* name;
    glm::vec3 strength;
    float randomness;
};

// With fade-out on, the limit shrinks with each jump: for strength 50 the first stays within 50 *
// (1 - 1/8) = 43.75, the fourth within 25 and the eighth within 0, which is the rest position.
TEST_F(PathShakeTest, ShakeJumpsStayWithinStrengthTurnBackAndFadeOut)
{
    const ShakeCase cases[] = {
        {"flat", {50.0f, 50.0f, 0.0f}, 90.0f},
        {"flat, no randomness", {20.0f, 10.0f, 0.0f}, 0.0f},
        {"3d", {1.0f, 1.0f, 1.0f}, 90.0f},
    };
    for (const ShakeCase& c : cases) {
        SCOPED_TRACE(c.name);
        pos = glm::vec3(0.0f);
        // 8 jumps a second over 1 s: one jump every 0.125 s, sampled exactly on them.
        m_Tweens.ShakeVec3(Get(), Set(), 1.0f, c.strength, 8, c.randomness, true, 12345);
        const auto knots = Run(8, 0.125f);
        for (size_t i = 0; i < knots.size(); ++i) {
            const glm::vec3 off = knots[i];
            const float fade = 1.0f - static_cast<float>(i + 1) / 8.0f;
            EXPECT_LE(std::abs(off.x), c.strength.x * fade + 1e-4f) << i;
            EXPECT_LE(std::abs(off.y), c.strength.y * fade + 1e-4f) << i;
            EXPECT_LE(std::abs(off.z), c.strength.z * fade + 1e-4f) << i;
            // The first jump has none before it to turn back from, and the last is the return to
            // rest. For the others a dot product of at most 0 means a turn of 90 degrees or more,
            // the widest that a randomness of 90 leaves. Dividing by the strength makes the
            // tolerance mean the same for 50 as for 1.
            if (i > 0 && i + 1 < knots.size()) {
                // Each jump goes the other way, within the randomness of straight back.
                EXPECT_LE(glm::dot(off / c.strength.x, knots[i - 1] / c.strength.x), 1e-4f) << i;
            }
        }
        ExpectNear(knots.back(), glm::vec3(0.0f));
    }
}

}  // namespace
