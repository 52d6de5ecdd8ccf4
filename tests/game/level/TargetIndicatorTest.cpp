// The HUD's target indicators in a running game: placed from the shoot camera inside a level,
// pooled across levels, hidden out of reach.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "game/core/GameManager.h"
#include "game/targets/TargetAdjunctComponent.h"
#include "game/targets/TargetIndicateUI.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RenderWorld.h"
#include "platform/framework/ui/UIComponent.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Node.h"
#include "platform/ui/UIRoot.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"

namespace {

using game::TargetAdjunctComponent;
using game::TargetIndicateUI;

// Places indicators from a camera of its own instead of a level's, so the expected positions can
// be worked out from known points. The member named game does not hide the namespace in
// game::GameManager, because a name before :: is looked up among namespaces and types only.
class TargetIndicators : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::BootToMenu(game));
        adjunct = game::GameManager::TargetAdjunct();
        ASSERT_NE(adjunct, nullptr);
        eng::GameObject& cam = Engine().CreateGameObject("IndicatorCamera");
        // The camera is created in the menu and still used after a level is entered, and the
        // component holds a pointer to it, so it must outlive the change of scene.
        Engine().DontDestroyOnLoad(cam);
        camera = &cam.AddComponent<eng::Camera>();
        camera->SetEnabled(false);  // placed from, never drawn
        adjunct->SetShootCamera(camera);
        Screen(540, 960);
    }
    eng::Engine& Engine() { return *eng::Engine::Current(); }
    // The renderer and the UI root each keep a screen size. Both are set together, or points
    // projected by the camera would be turned into canvas positions with a different size.
    void Screen(int w, int h)
    {
        Engine().Render().SetScreenSize(w, h);
        game.App().UIRoot().SetScreenSize({static_cast<float>(w), static_cast<float>(h)});
    }
    // A marked point in front of the camera, kept for the whole run.
    eng::Transform& Point(const eng::Vec3& at, const char* name = "Tip")
    {
        eng::GameObject& go = Engine().CreateGameObject(name);
        Engine().DontDestroyOnLoad(go);
        go.transform().SetLocalPosition(at);
        return go.transform();
    }
    // The widget's position in its parent's space, in canvas units and not in screen pixels.
    static glm::vec3 Local(const TargetIndicateUI& w) { return w.GetNode().Transform().LocalPosition(); }

    test::TestGame game;
    TargetAdjunctComponent* adjunct = nullptr;
    eng::Camera* camera = nullptr;
};

TEST_F(TargetIndicators, PlacedFromTheShootCameraOnlyInTheLevel)
{
    eng::Transform& ahead = Point({0.0f, 0.0f, 10.0f});
    adjunct->ShowIndicator(ahead, true);
    TargetIndicateUI* widget = adjunct->IndicatorOf(ahead);
    ASSERT_NE(widget, nullptr);
    // Taken after the widget exists but before a level is entered, so the frames stepped in the
    // menu have to leave it unchanged.
    const glm::vec3 before = Local(*widget);
    game.Step(3);
    EXPECT_EQ(Local(*widget), before) << "not placed outside the level";

    ASSERT_TRUE(test::EnterLevel(game, 1));
    // The level's rig hands over its own shoot camera; this test places from the one it knows.
    adjunct->SetShootCamera(camera);
    // The screen centre is the canvas centre at either size; a point at three halfHeights of the
    // width stands a halfHeight of the reference width right of it.
    const float halfHeight = std::tan(glm::radians(camera->FieldOfView() / 2.0f)) * 10.0f;
    // Both sizes have the same shape and must give the same canvas positions. The half height is
    // tan(fov / 2) x 10, the top edge of the view at distance 10, and it lands at y = 960 whether
    // the screen is 960 or 1920 pixels high.
    for (const glm::ivec2 size : {glm::ivec2(540, 960), glm::ivec2(1080, 1920)}) {
        SCOPED_TRACE(size.x);
        Screen(size.x, size.y);
        // Moved back to the centre for each size, since the round before left the point at the top
        // edge.
        ahead.SetLocalPosition({0.0f, 0.0f, 10.0f});
        game.Step();
        EXPECT_NEAR(Local(*widget).x, 0.0f, 0.5f);
        EXPECT_NEAR(Local(*widget).y, 0.0f, 0.5f);
        ahead.SetLocalPosition({0.0f, halfHeight, 10.0f});
        game.Step();
        EXPECT_NEAR(Local(*widget).y, 960.0f, 1.0f);
    }
    // A point behind the camera does not convert: the widget stays.
    const glm::vec3 kept = Local(*widget);
    ahead.SetLocalPosition({0.0f, 0.0f, -10.0f});
    game.Step();
    EXPECT_EQ(Local(*widget), kept);
}

TEST_F(TargetIndicators, OneWidgetPerPointSizedByItsScaleAndHiddenOutOfReach)
{
    ASSERT_TRUE(test::EnterLevel(game, 1));
    eng::Transform& tip = Point({0.0f, 0.0f, 10.0f});
    tip.SetLocalScale({2.0f, 0.5f, 1.0f});
    adjunct->ShowIndicator(tip, true);
    TargetIndicateUI* widget = adjunct->IndicatorOf(tip);
    ASSERT_NE(widget, nullptr);
    adjunct->ShowIndicator(tip, false);
    EXPECT_EQ(adjunct->IndicatorOf(tip), widget) << "the same widget, only its icon changes";
    EXPECT_FALSE(widget->IsHuman());
    // The size follows the point's scale at 24 units for each 1 of scale: 2.0 gives 48 and 0.5
    // gives 12.
    EXPECT_EQ(widget->GetNode().Transform().SizeDelta(), glm::vec2(48.0f, 12.0f));

    // The widget is placed while stepping, so a frame has to pass before it can be hit at the
    // centre of the 540 by 960 screen.
    game.Step();
    const glm::vec2 centre(270.0f, 480.0f);
    const auto hits = [&] {
        // Nodes are compared by address, so other UI under the same point does not count as a hit.
        for (const ui::RaycastResult& r : game.App().UIRoot().Events().RaycastAll(centre))
            if (r.Node == &widget->GetNode()) return true;
        return false;
    };
    EXPECT_TRUE(hits()) << "shown over the point";
    adjunct->HideIndicator(tip);
    EXPECT_FALSE(adjunct->HasIndicator(tip));
    // Moved away within the call itself; the same check after the next frame shows that the
    // placing does not bring it back. The widget object stays alive after hiding, which is why it
    // can still be read.
    EXPECT_EQ(Local(*widget), glm::vec3(TargetIndicateUI::HIDDEN_POSITION));
    EXPECT_FALSE(widget->IsActive());
    game.Step();
    EXPECT_FALSE(hits()) << "a tap where it stood finds nothing of it";
    EXPECT_EQ(Local(*widget), glm::vec3(TargetIndicateUI::HIDDEN_POSITION));
}

TEST_F(TargetIndicators, TheWidgetsStayWithinThePoolAcrossLevelsAndGoWithTheirPoints)
{
    ASSERT_TRUE(test::EnterLevel(game, 1));
    std::vector<eng::Transform*> points;
    for (int i = 0; i < 20; ++i) points.push_back(&Point({0.1f * i, 0.0f, 10.0f}));
    // The second round shows that the 16 kept widgets are used again: 20 points bring the count
    // back to 20, not to 36.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        for (eng::Transform* p : points) adjunct->ShowIndicator(*p, true);
        game.Step();
        // The count includes widgets in use, so it may rise above 16 while they are shown and
        // falls back only when they are hidden.
        EXPECT_EQ(adjunct->PooledCount(), 20u);
        for (eng::Transform* p : points) adjunct->HideIndicator(*p);
        EXPECT_EQ(adjunct->PooledCount(), 16u) << "those beyond the pool's capacity are let go";
        test::ChangeLevelState(game, game::LevelState::Exit);
        ASSERT_TRUE(test::InProcedure<game::ProcedureMenu>(game));
        game.Step(5);
        ASSERT_TRUE(test::EnterLevel(game, 1));
    }
    ui::Node* root = game::GameManager::UI()->TargetAdjunctInstanceRoot();
    // A frame passes before the children are counted, so that the nodes of widgets let go are off
    // the root as well.
    game.Step();
    EXPECT_EQ(root->ChildCount(), 16u);

    // A marked point whose object goes takes its widget back to the pool.
    eng::Transform& doomed = Point({0.0f, 0.0f, 10.0f}, "Doomed");
    adjunct->ShowIndicator(doomed, false);
    TargetIndicateUI* widget = adjunct->IndicatorOf(doomed);
    ASSERT_NE(widget, nullptr);
    // Nothing hides this indicator explicitly; the component has to notice by itself that the
    // object is gone. The reference to the point must not be used after this.
    Engine().Destroy(doomed.gameObject());
    game.Step(2);
    EXPECT_FALSE(widget->IsActive());
    EXPECT_EQ(Local(*widget), glm::vec3(TargetIndicateUI::HIDDEN_POSITION));
    // Still 16: the widget for this point came out of the pool and went back into it, so none was
    // added or lost.
    EXPECT_EQ(adjunct->PooledCount(), 16u);
}

}  // namespace
