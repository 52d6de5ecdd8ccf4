#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/targets/VehiclePathTravel.h"
#include "platform/engine/Engine.h"
#include "platform/rig/SmoothPath.h"

namespace {

using eng::Vec3;
using game::VehiclePathTravel;
using rig::PositionUnits;
using rig::SmoothPath;

struct Travel : ::testing::Test {
    SmoothPath& Make(int waypoints, bool looped = false, tween::Ease ease = tween::Ease::Linear, float time = 2.0f)
    {
        auto& go = engine.CreateGameObject("path");
        auto& path = go.AddComponent<SmoothPath>();
        std::vector<rig::Waypoint> w;
        for (int i = 0; i < waypoints; ++i) w.push_back({Vec3(10.0f * float(i), 0, float(i % 2)), Vec3(0.0f), 0});
        path.SetWaypoints(std::move(w));
        path.SetLooped(looped);
        path.EaseType = ease;
        path.AnimationTime = time;
        return path;
    }
    // Steps of dt until the travel ends (at most `limit` steps); the count of steps taken.
    static int RunToEnd(VehiclePathTravel& travel, SmoothPath& path, float dt, int limit = 1000)
    {
        for (int i = 1; i <= limit; ++i) {
            if (travel.Advance(path, dt)) return i;
        }
        return -1;
    }
    eng::Engine engine;
};

TEST_F(Travel, AnOpenTravelEndsExactlyOnTheEndAtTheLatestWhenItsTimeIsUp)
{
    struct Case {
        std::string name;
        int waypoints;
        tween::Ease ease;
        float dt;
        VehiclePathTravel::Options options;
        int steps;  // on which step the travel ends
        float end;  // where it stands then, in path units
    };
    const std::vector<Case> cases{
        // 2 s at 0.25 s a step: the eighth step reaches the end.
        {"linear", 4, tween::Ease::Linear, 0.25f, {}, 8, 3.0f},
        // The step past the time: an out-quad has fallen back below 1 there, but the travel ends on the end.
        {"out-quad past its time", 4, tween::Ease::OutQuad, 0.3f, {}, 7, 3.0f},
        // One waypoint: nothing to travel, done on the first step.
        {"one waypoint", 1, tween::Ease::Linear, 0.01f, {}, 1, 0.0f},
        // A later start reaches the end sooner: 1 + f x 3 >= 3 when f >= 2/3.
        {"from a later waypoint", 4, tween::Ease::Linear, 0.25f, {1.0f, false, true}, 6, 3.0f},
        // Back from the end to the start.
        {"reversed", 4, tween::Ease::Linear, 0.5f, {0.0f, true, true}, 4, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SmoothPath& path = Make(c.waypoints, false, c.ease);
        VehiclePathTravel travel(c.options);
        travel.Restart();
        EXPECT_EQ(RunToEnd(travel, path, c.dt), c.steps);
        EXPECT_FLOAT_EQ(travel.PathPosition(), c.end);
        EXPECT_FLOAT_EQ(path.m_Position, c.end);
        // Finished stays finished, and no more time is added.
        const float elapsed = travel.Elapsed();
        EXPECT_TRUE(travel.Advance(path, c.dt));
        EXPECT_FLOAT_EQ(travel.Elapsed(), elapsed);
    }
}

TEST_F(Travel, MidwayTheTravelFollowsTheEaseAndWritesThePathInItsOwnUnits)
{
    SmoothPath& path = Make(3, false, tween::Ease::InQuad, 4.0f);
    path.Units = PositionUnits::Normalized;
    VehiclePathTravel travel;
    travel.Restart();
    EXPECT_FALSE(travel.Advance(path, 2.0f));
    // Half the time on an in-quad: a quarter of the way, in path units 0.5 of 2.
    EXPECT_NEAR(travel.PathPosition(), 0.5f, 1e-5f);
    EXPECT_NEAR(path.m_Position, path.FromPathUnits(0.5f, PositionUnits::Normalized), 1e-5f);
    EXPECT_GT(path.m_Position, 0.0f);
    EXPECT_LT(path.m_Position, 0.5f);
    ASSERT_TRUE(travel.Advance(path, 2.0f));
    EXPECT_FLOAT_EQ(path.m_Position, 1.0f);
}

TEST_F(Travel, ALoopedPathCirclesUnlessTheTravelEndsByItsTime)
{
    SmoothPath& path = Make(3, true);
    VehiclePathTravel circling;
    circling.Restart();
    // Three rounds and a bit: never ends, and wraps below the maximum.
    for (int i = 0; i < 26; ++i) ASSERT_FALSE(circling.Advance(path, 0.25f)) << i;
    EXPECT_NEAR(circling.PathPosition(), 0.75f, 1e-4f);
    EXPECT_LT(path.m_Position, path.MaxPosition());

    VehiclePathTravel leg({1.0f, false, true});
    leg.Restart();
    EXPECT_EQ(RunToEnd(leg, path, 0.3f), 7);
    // One circuit, back where the leg began.
    EXPECT_NEAR(leg.PathPosition(), 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(leg.Elapsed(), 2.0f);
}

TEST_F(Travel, TurningTakesFrameTimeTimesFiveAndTheEulerVectorGoesTheLongWay)
{
    EXPECT_FLOAT_EQ(game::PathTurnFactor(0.1f), 0.5f);
    EXPECT_FLOAT_EQ(game::PathTurnFactor(0.5f), 1.0f);

    const eng::Quat from = eng::QuatFromEuler({0, 0, 0});
    const eng::Quat to = eng::QuatFromEuler({0, 90, 0});
    EXPECT_NEAR(eng::EulerFromQuat(game::TurnTowards(from, to, 0.5f)).y, 45.0f, 1e-3f);

    // Yaw 350 towards 10, pitch and roll kept at 0: as vectors (0, 350, 0) -> (0, 10, 0) the
    // direction is the same and only the length shrinks, so halfway reads 180.
    const Vec3 half = game::TurnYawAsVector({0, 350, 0}, 10.0f, 0.5f);
    EXPECT_NEAR(half.y, 180.0f, 1e-3f);
    // Pitch and roll are kept as the target's own.
    const Vec3 full = game::TurnYawAsVector({5, 20, 3}, 80.0f, 1.0f);
    EXPECT_NEAR(full.x, 5.0f, 1e-3f);
    EXPECT_NEAR(full.y, 80.0f, 1e-3f);
    EXPECT_NEAR(full.z, 3.0f, 1e-3f);
}

}  // namespace
