// The render markers and the authoring holders of the level scenes, read from scene text.
#include <gtest/gtest.h>

#include <string>

#include "game/level/CustomCurve.h"
#include "game/level/DrawScenePoint.h"
#include "game/level/PlayerComponentTypes.h"
#include "game/level/RenderVis.h"
#include "game/level/RenderVisRegistry.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineComponents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"

namespace game {
namespace {

// Builds objects from prefab text given in the test itself, with the engine's and the player's
// component types, so no asset file is involved.
class SceneHolders : public ::testing::Test {
protected:
    // The marker registry is one instance for the whole process, so it is emptied before and after
    // each test; entries left by another test would upset the size checks.
    SceneHolders()
    {
        eng::RegisterEngineComponents(registry);
        PlayerComponentTypes::Register(registry);
        RenderVisRegistry::Instance().Clear();
    }
    ~SceneHolders() override { RenderVisRegistry::Instance().Clear(); }
    // Text that fails to parse is reported with the parser's message; a component that refuses its
    // data still leaves a built object.
    eng::GameObject& Build(const std::string& text)
    {
        std::string error;
        std::optional<eng::Prefab> prefab = eng::Prefab::Parse(text, "test", error);
        EXPECT_TRUE(prefab) << error;
        return prefab->Instantiate(engine, registry);
    }

    eng::Engine engine;
    eng::ComponentRegistry registry;
};

TEST_F(SceneHolders, PointsAndCurvesAreReadInTheirOrder)
{
    // The children stand as B, A while the waypoints name A, B, so the checks below can tell list
    // order from child order.
    eng::GameObject& root = Build(R"({"format": 1, "objects": [{"name": "Holder",
        "children": [{"name": "B", "position": [2, 0, 0]}, {"name": "A", "position": [1, 0, 0]}],
        "components": [{"type": "DrawScenePoint", "m_Waypoints": ["Holder/A", "Holder/B"]},
                       {"type": "CustomCurve", "m_AnimationCuve": [[[0, 0], [1, 1]], [[0, 1, -1, -1], [1, 0, -1, -1]]]}]}]})");
    const auto points = root.GetComponent<DrawScenePoint>()->Waypoints();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0]->gameObject().Name(), "A");
    EXPECT_EQ(points[1]->gameObject().Name(), "B");
    ASSERT_EQ(root.GetComponent<CustomCurve>()->AnimationCurves().size(), 2u);
    // The second curve falls from 1 to 0 with slope -1 at both keys, a straight line, so 0.25
    // gives 0.75. A cubic with flat ends would give about 0.844, so the slopes must have been
    // read.
    EXPECT_NEAR(root.GetComponent<CustomCurve>()->AnimationCurves()[1].Evaluate(0.25f), 0.75f, 1e-4f);

    // A point that names nothing refuses the holder, not the file.
    eng::GameObject& bad = Build(R"({"format": 1, "objects": [{"name": "Holder",
        "components": [{"type": "DrawScenePoint", "m_Waypoints": ["Holder/Nowhere"]}]}]})");
    EXPECT_EQ(bad.GetComponent<DrawScenePoint>(), nullptr);
}

TEST_F(SceneHolders, MarkersJoinTheirListOnceWithTheMeshRenderersBelowThem)
{
    const char* text = R"({"format": 1, "objects": [{"name": "Gun",
        "children": [{"name": "Body", "components": [{"type": "MeshRenderer"}]},
                     {"name": "Scope", "components": [{"type": "MeshRenderer"}]}],
        "components": [{"type": "RenderVis", "isAutoAdd": true}]}]})";
    eng::GameObject& gun = Build(text);
    eng::GameObject& player = Build(R"({"format": 1, "objects": [{"name": "Hero",
        "children": [{"name": "Body", "components": [{"type": "MeshRenderer"}]}],
        "components": [{"type": "RenderVis", "isPlayerAutoAdd": true}]}]})");
    // Two frames rather than one, so that a marker adding itself again on a later frame would show
    // up in the list size.
    engine.Tick(1.0f / 60.0f);
    engine.Tick(1.0f / 60.0f);
    // Hides the fixture's component registry of the same name for the rest of the test.
    const RenderVisRegistry& registry = RenderVisRegistry::Instance();
    ASSERT_EQ(registry.AutoList().size(), 1u) << "auto-added once, though it also has gun renderers";
    EXPECT_EQ(registry.AutoList()[0].Get(), gun.GetComponent<RenderVis>());
    EXPECT_EQ(gun.GetComponent<RenderVis>()->GunRender.size(), 2u);
    ASSERT_EQ(registry.PlayerList().size(), 1u);
    EXPECT_EQ(registry.PlayerList()[0].Get(), player.GetComponent<RenderVis>());
    EXPECT_TRUE(registry.OtherList().empty());
    // A marker that goes reads as gone.
    engine.Destroy(gun);
    engine.Tick(1.0f / 60.0f);
    // The entry keeps its place in the list and only its reference expires, so code that walks the
    // list has to check each entry before using it.
    EXPECT_TRUE(registry.AutoList()[0].Expired());
}

}  // namespace
}  // namespace game
