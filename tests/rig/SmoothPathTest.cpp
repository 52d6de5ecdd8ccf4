/*
 * Checks the smooth path's geometry, its conversions between units, and the tween that runs a
 * follower along it. The fixture builds paths on a moved and turned object, so a mix-up of local
 * and world space would show. The geometry and unit tests run both open and looped, since the two
 * differ in their last position and in what happens beyond it. Positions count waypoints: 1.5 lies
 * halfway through the segment from waypoint 1 to waypoint 2.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/rig/PathFollower.h"
#include "platform/rig/PathTween.h"
#include "platform/rig/SmoothPath.h"
#include "platform/tween/TweenManager.h"

namespace {

using eng::Vec3;
using rig::PositionUnits;
using rig::SmoothPath;

// Compares by distance rather than by component, and prints both points on failure; what names the
// case.
void ExpectNear(const Vec3& a, const Vec3& b, float tolerance, const std::string& what = {})
{
    EXPECT_LT(glm::distance(a, b), tolerance)
        << what << ": (" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y << ", " << b.z << ")";
}

struct Paths : ::testing::Test {
    // The object stands at (1, 2, 3) with a 90 degree turn about Y, so the local corner (10, 0, 0)
    // lies at (1, 2, -7) in the world. The engine owns the path, and the returned reference is
    // good while its object lives.
    SmoothPath& Make(std::vector<Vec3> points, bool looped)
    {
        auto& go = engine.CreateGameObject("path");
        go.transform().SetPosition({1, 2, 3});
        go.transform().SetLocalEulerAngles({0, 90, 0});
        auto& path = go.AddComponent<SmoothPath>();
        std::vector<rig::Waypoint> w;
        for (const Vec3& p : points) w.push_back({p, Vec3(0.0f), 0});
        path.SetWaypoints(std::move(w));
        path.SetLooped(looped);
        return path;
    }
    eng::Engine engine;
    const std::vector<Vec3> square{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
};

TEST_F(Paths, WholePositionsAreTheWaypointsAndTheCurveRunsBetween)
{
    for (const bool looped : {false, true}) {
        SmoothPath& path = Make(square, looped);
        // Four corners make three segments when open; looping adds a fourth, from the last corner
        // back to the first.
        EXPECT_EQ(path.MaxPosition(), looped ? 4.0f : 3.0f);
        for (int k = 0; k < 4; ++k) {
            ExpectNear(path.EvaluatePosition(float(k)), path.WaypointPosition(k), 1e-4f,
                       "waypoint " + std::to_string(k));
            // In world space: the path object's place and turn apply.
            ExpectNear(path.WaypointPosition(k), Vec3(path.transform().LocalToWorld() * eng::Vec4(square[k], 1)),
                       1e-4f);
        }
        // Between the second and third corners the curve bows out past the straight edge.
        const Vec3 local =
            Vec3(glm::inverse(path.transform().LocalToWorld()) * eng::Vec4(path.EvaluatePosition(1.5f), 1));
        // That edge runs from (10, 0, 0) to (10, 0, 10) in local space. The curve is symmetric
        // about its middle, so z stays 5 while x passes 10.
        EXPECT_GT(local.x, 10.05f);
        EXPECT_NEAR(local.z, 5.0f, 1e-3f);
        // The tangent at a corner leans toward the next one.
        EXPECT_GT(glm::dot(path.EvaluateTangent(1.0f), path.WaypointPosition(2) - path.WaypointPosition(1)), 0.0f);
        // The orientation turns +Z onto the direction of travel.
        ExpectNear(path.EvaluateOrientation(1.0f) * Vec3(0, 0, 1), glm::normalize(path.EvaluateTangent(1.0f)), 1e-4f);
    }
}

TEST_F(Paths, UnitsRoundTripAndEndsWrapOrClamp)
{
    for (const bool looped : {false, true}) {
        SmoothPath& path = Make(square, looped);
        const float max = path.MaxPosition(), length = path.PathLength();
        // Three straight sides of 10 make 30, and a curve through the same corners is longer.
        EXPECT_GT(length, 30.0f);
        // Holds for a loop too: converting its end gives the whole length, not 0.
        EXPECT_NEAR(path.FromPathUnits(max, PositionUnits::Distance), length, 1e-3f);
        EXPECT_EQ(path.MaxUnit(PositionUnits::Normalized), 1.0f);
        // The odd step lands at varied places within the segments rather than on round fractions.
        // The end is left out, since on a loop it stands for the start.
        for (float u = 0.0f; u < max; u += 0.137f) {
            const float d = path.FromPathUnits(u, PositionUnits::Distance);
            EXPECT_NEAR(path.ToPathUnits(d, PositionUnits::Distance), u, 1e-3f) << u;
            const float n = path.FromPathUnits(u, PositionUnits::Normalized);
            EXPECT_NEAR(path.ToPathUnits(n, PositionUnits::Normalized), u, 1e-3f) << u;
            ExpectNear(path.EvaluatePosition(d, PositionUnits::Distance), path.EvaluatePosition(u), 2e-3f);
        }
    }
    SmoothPath& open = Make(square, false);
    // An open path clamps: 7 goes to the end at 3, and -1 to the start.
    EXPECT_EQ(open.StandardizeUnit(7.0f, PositionUnits::PathUnits), 3.0f);
    EXPECT_EQ(open.StandardizeUnit(-1.0f, PositionUnits::PathUnits), 0.0f);
    EXPECT_EQ(open.StandardizeUnit(3.0f, PositionUnits::PathUnits), 3.0f);
    SmoothPath& loop = Make(square, true);
    // A hair before the end of a loop counts as the start, so the result is exactly 0 rather than
    // 3.99995.
    EXPECT_EQ(loop.StandardizeUnit(4.0f - 0.00005f, PositionUnits::PathUnits), 0.0f);
    EXPECT_EQ(loop.StandardizeUnit(4.0f, PositionUnits::PathUnits), 0.0f);
    // Beyond the ends a loop wraps by its length of 4: 5.5 becomes 1.5, and -0.5 becomes 3.5.
    EXPECT_NEAR(loop.StandardizeUnit(5.5f, PositionUnits::PathUnits), 1.5f, 1e-6f);
    EXPECT_NEAR(loop.StandardizeUnit(-0.5f, PositionUnits::PathUnits), 3.5f, 1e-6f);
    // The same snap to the start applies in distance, where the end is the path's length.
    EXPECT_EQ(loop.StandardizeUnit(loop.PathLength() - 0.00005f, PositionUnits::Distance), 0.0f);
    ExpectNear(loop.EvaluatePosition(4.0f), loop.EvaluatePosition(0.0f), 1e-4f);

    // With no waypoints or just one there is no segment and no length, yet evaluating must still
    // give a point: the object's own place, or the lone waypoint.
    for (const auto& points : {std::vector<Vec3>{}, std::vector<Vec3>{{4, 0, 0}}}) {
        SmoothPath& lone = Make(points, false);
        EXPECT_EQ(lone.MaxPosition(), 0.0f);
        EXPECT_EQ(lone.StandardizeUnit(2.0f, PositionUnits::PathUnits), 0.0f);
        EXPECT_EQ(lone.PathLength(), 0.0f);
        ExpectNear(lone.EvaluatePosition(1.0f), points.empty() ? lone.transform().Position() : lone.WaypointPosition(0),
                   1e-5f);
    }
}

TEST_F(Paths, APathTweenWritesThePositionAndMovesTheFollower)
{
    tween::TweenManager tweens;
    // The manager is local to the test while the engine belongs to the fixture, so the engine must
    // not tick after the body returns.
    engine.AddHook(eng::FrameStage::Tweens,
                   [&](const eng::Time& t) { tweens.Update(t.DeltaTime, t.UnscaledDeltaTime); });
    SmoothPath& path = Make(square, false);
    auto& rider = engine.CreateGameObject("rider").AddComponent<rig::PathFollower>();
    rider.SetPath(&path);
    rig::TweenPathPosition(tweens, path, &rider, 0.0f, 3.0f, 1.0f).SetEase(tween::Ease::Linear);
    for (int i = 0; i < 30; ++i) engine.Tick(1.0f / 60);  // half its second
    // Linear from 0 to 3 over one second gives 1.5 after 30 frames. A frame lost or gained would
    // be off by 0.05.
    EXPECT_NEAR(path.m_Position, 1.5f, 1e-3f);
    ExpectNear(rider.transform().Position(), path.EvaluatePosition(path.m_Position), 1e-4f);
    // The tween is registered under the path, not the rider, and is still running at half time, so
    // one is killed.
    EXPECT_EQ(tweens.KillTarget(&path), 1);
    // The defaults the levels rely on.
    EXPECT_EQ(path.EaseType, tween::Ease::Linear);
    EXPECT_EQ(path.AnimationTime, 5.0f);
    EXPECT_TRUE(path.IsStartFollow);
    EXPECT_EQ(path.AreaId, -1);
}

}  // namespace
