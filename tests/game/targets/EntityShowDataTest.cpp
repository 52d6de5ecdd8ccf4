/*
 * Checks show-data records on their own, without showing any entity: where a target starts with
 * and without a patrol path, and whether an effect record reused from the pool still carries old
 * values. Records come from the static Create calls and go back to the pool when their handle
 * leaves scope. The engine only supplies objects that hold a path or are followed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/targets/EntityShowData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/framework/base/ReferencePool.h"
#include "platform/rig/SmoothPath.h"

namespace {

using namespace game;

TEST(TargetEntityDataTest, APatrolPathPutsTheTargetAtItsAttackIndexClampedOntoThePath)
{
    // The index is held to the range 0 to waypoints - 1: with four waypoints 9 becomes 3 and -3
    // becomes 0, and with a single one 2 becomes 0.
    struct Case {
        const char* name;
        int waypoints;
        int attackIndex;
        float expected;  // path position
    };
    const Case cases[] = {
        {"inside", 4, 2, 2.0f},
        {"past the end", 4, 9, 3.0f},
        {"negative", 4, -3, 0.0f},
        {"single waypoint", 1, 2, 0.0f},
    };
    eng::Engine engine;
    for (const Case& c : cases) {
        eng::GameObject& holder = engine.CreateGameObject(c.name);
        // The waypoints have x 0, so a position left in the path's own space would show 0 where
        // the world position shows 100.
        holder.transform().SetLocalPosition(eng::Vec3{100.0f, 0.0f, 0.0f});
        auto& path = holder.AddComponent<rig::SmoothPath>();
        std::vector<rig::Waypoint> points;
        for (int i = 0; i < c.waypoints; ++i) points.push_back({eng::Vec3{0.0f, 0.0f, 10.0f * i}});
        path.SetWaypoints(points);
        path.AttackPosIndex = c.attackIndex;
        // No case expects 1.5, so a match below means Create moved the path.
        path.m_Position = 1.5f;

        auto data = TargetEntityData::Create(nullptr, eng::Vec3{7.0f}, eng::Quat{0, 1, 0, 0}, nullptr, TargetType{},
                                             true, nullptr, Posture{}, nullptr, nullptr, &path);
        EXPECT_FLOAT_EQ(path.m_Position, c.expected) << c.name;
        const eng::Vec3 onPath = path.EvaluatePosition(c.expected);
        EXPECT_EQ(data->PathStartPosition(), onPath) << c.name;
        EXPECT_EQ(data->Position(), onPath) << c.name;
        EXPECT_FLOAT_EQ(onPath.x, 100.0f) << c.name;  // in the world, not the path's own space
        EXPECT_EQ(data->Rotation(), (eng::Quat{0, 1, 0, 0})) << c.name;
        EXPECT_TRUE(data->UseNav());
        EXPECT_EQ(data->PatrolPath(), &path);
    }
}

TEST(TargetEntityDataTest, WithoutAPatrolPathTheTargetStandsAtTheGivenPosition)
{
    auto data = TargetEntityData::Create(nullptr, eng::Vec3{7.0f, 1.0f, 2.0f}, eng::Quat{1, 0, 0, 0}, nullptr,
                                         TargetType{}, false, nullptr, Posture{}, nullptr, nullptr, nullptr);
    EXPECT_EQ(data->Position(), (eng::Vec3{7.0f, 1.0f, 2.0f}));
    EXPECT_EQ(data->PathStartPosition(), (eng::Vec3{7.0f, 1.0f, 2.0f}));
}

TEST(EffectEntityDataTest, AReusedRecordStartsFromItsStartValues)
{
    eng::Engine engine;
    eng::GameObject& fire = engine.CreateGameObject("FirePoint");
    // With the pool emptied, the explosion's record is the only one to reuse, so comparing
    // addresses is reliable.
    fw::ReferencePool::RemoveAll<EffectEntityData>();
    EffectEntityData* first = nullptr;
    {
        auto explosion =
            EffectEntityData::Create(EntityTypeId::Explosion, SoundId::None, eng::Vec3{1.0f}, eng::Quat{1, 0, 0, 0});
        first = explosion.get();
    }
    // The same record from the pool: a follow creator names no effect, so it keeps its own time mode.
    auto spark = EffectEntityData::Create(&fire.transform(), eng::Vec3{0.0f, 1.0f, 0.0f});
    EXPECT_EQ(spark.get(), first);
    EXPECT_EQ(spark->EffectId(), EntityTypeId::None);
    // The explosion stood at 1, so a leftover value would show here.
    EXPECT_EQ(spark->Position(), eng::Vec3{0.0f});
    EXPECT_EQ(spark->Scale(), eng::Vec3{1.0f});
    EXPECT_EQ(spark->Offset(), (eng::Vec3{0.0f, 1.0f, 0.0f}));
    EXPECT_EQ(spark->FollowTransform(), &fire.transform());

    // A followed object that is gone reads as none.
    engine.Destroy(fire);
    engine.Tick(1.0f / 60);
    EXPECT_EQ(spark->FollowTransform(), nullptr);
}

}  // namespace
