/*
 * Parses a small scene from text, builds it with the rig's components registered, and reads the
 * values back from the built objects. Three entries in the last object are faulty on purpose, and
 * their messages are collected through the registry's warning sink. The sink is set before the
 * build so that it catches them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneLoader.h"
#include "platform/rig/CameraBrain.h"
#include "platform/rig/PathFollower.h"
#include "platform/rig/RigComponents.h"
#include "platform/rig/SmoothPath.h"
#include "platform/rig/VirtualCamera.h"

namespace {

TEST(RigComponents, SceneFieldsReachTheRigAndFaultsSkipTheEntry)
{
    eng::Engine engine;
    eng::ComponentRegistry registry;
    // The type names in the scene, such as "SmoothPath", are looked up in this registry, so they
    // must be registered before Build.
    rig::RegisterRigComponents(registry);
    std::vector<std::string> warnings;
    // The message arrives as a view, so a string copy is kept for the checks after the build.
    registry.SetWarningSink([&](std::string_view m) { warnings.emplace_back(m); });
    std::string error;
    // Rider names Path before that object appears, and Path names Rider back, so references cannot
    // be settled in plain reading order. The values for ease, time, start follow and area differ
    // from a new path's defaults, so a field that was not read would show.
    const auto doc = eng::SceneLoader::Parse(R"({"objects": [
      {"name": "Rider", "components": [{"type": "PathFollower", "path": "Path", "units": "Distance"}]},
      {"name": "Path", "components": [{"type": "SmoothPath", "looped": true, "ease": "InOutSine", "animationTime": 8,
         "startFollow": false, "follow": "Rider", "kind": "PatrolPath", "attackPosIndex": 2, "areaId": 1,
         "customAnim": true, "customCurve": [[0, 0], [1, 1]],
         "waypoints": [{"position": [0, 0, 0]}, {"position": [0, 0, 10], "rotation": [0, 90, 0], "area": 1}]}]},
      {"name": "Cam", "components": [{"type": "VirtualCamera", "priority": 20, "follow": "Rider", "lookAt": "Path",
         "followOffset": [0, 2, -5], "binding": "World", "fieldOfView": 30},
         {"type": "CameraBrain", "blendTime": 0.5}]},
      {"name": "Bad", "components": [{"type": "VirtualCamera", "follow": "Nowhere"},
         {"type": "SmoothPath", "ease": "Wobbly"}, {"type": "SmoothPath", "customCurve": [[1, 0], [0, 1]]}]}
    ]})",
                                             "scenes/Rig.json", error);
    ASSERT_TRUE(doc) << error;
    const auto roots = eng::SceneLoader::Build(*doc, engine, registry, "rig");
    // Exactly three also means that the sound objects raised none. It is an ASSERT because the
    // lines below index the list, in the order the faults stand in the scene.
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_NE(warnings[0].find("names no object \"Nowhere\""), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("no value \"Wobbly\""), std::string::npos) << warnings[1];
    EXPECT_NE(warnings[2].find("times must not go back"), std::string::npos) << warnings[2];

    // Roots keep the scene's order: 0 is Rider, 1 is Path, 2 is Cam.
    auto* path = roots[1]->GetComponent<rig::SmoothPath>();
    ASSERT_TRUE(path);
    EXPECT_TRUE(path->Looped());
    // Two waypoints on a looped path give two segments, the second leading back to the start; an
    // open path would end at 1.
    EXPECT_EQ(path->MaxPosition(), 2.0f);
    EXPECT_EQ(path->EaseType, tween::Ease::InOutSine);
    EXPECT_EQ(path->AnimationTime, 8.0f);
    EXPECT_FALSE(path->IsStartFollow);
    // The name in the scene has become a reference to the object itself, so identity is compared.
    EXPECT_EQ(path->FollowTransform.Get(), roots[0]);
    EXPECT_EQ(path->Kind, rig::PathKind::PatrolPath);
    EXPECT_EQ(path->AttackPosIndex, 2);
    EXPECT_EQ(path->AreaId, 1);
    EXPECT_TRUE(path->IsCustomAnim);
    EXPECT_EQ(path->CustomCurve.Keys().size(), 2u);
    EXPECT_EQ(path->Waypoints()[1].AreaIndex, 1);
    // The follower found the path made after it.
    auto* rider = roots[0]->GetComponent<rig::PathFollower>();
    ASSERT_TRUE(rider);
    // The pointer must be the very component checked above, not merely one with the same settings.
    EXPECT_EQ(rider->Path(), path);
    EXPECT_EQ(rider->Units(), rig::PositionUnits::Distance);
    auto* cam = roots[2]->GetComponent<rig::VirtualCamera>();
    ASSERT_TRUE(cam);
    EXPECT_EQ(cam->Priority(), 20);
    EXPECT_EQ(cam->Follow(), roots[0]);
    EXPECT_EQ(cam->Binding(), rig::FollowBinding::World);
    EXPECT_EQ(cam->GetLens().FieldOfView, 30.0f);
    ASSERT_TRUE(roots[2]->GetComponent<rig::CameraBrain>());
    EXPECT_EQ(roots[2]->GetComponent<rig::CameraBrain>()->BlendTime(), 0.5f);
}

}  // namespace
