#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIRoot.h"

namespace {

using Log = std::vector<std::string>;
using uitest::AddBox;
using uitest::Recorder;

struct RoutingFixture : ::testing::Test {
    ui::UIRoot root;
    Log log;
    ui::Node* area = nullptr;

    void SetUp() override
    {
        area = &AddBox(root.RootNode(), "area", {0, 0}, {400, 400});
        area->AddComponent<Recorder>(log, "area");
    }
};

TEST_F(RoutingFixture, TapIsEnterDownUpClickExit)
{
    root.Events().Tap("area");
    EXPECT_EQ(log, (Log{"area:enter", "area:down", "area:init", "area:up", "area:click", "area:exit"}));
}

TEST_F(RoutingFixture, DragStartsAtTheThresholdAndNeverClicks)
{
    const glm::vec2 start{540, 960};
    auto& events = root.Events();
    ASSERT_FLOAT_EQ(events.DragThreshold(), 10.0f);

    // Just short of the threshold: no drag, and the tap still clicks.
    events.PointerDown(start);
    events.PointerMove(start + glm::vec2(6, 7.9f));  // 9.99 px
    events.PointerUp(start + glm::vec2(6, 7.9f));
    EXPECT_EQ(log, (Log{"area:enter", "area:down", "area:init", "area:up", "area:click", "area:exit"}));

    log.clear();
    events.PointerDown(start);
    events.PointerMove(start + glm::vec2(0, 5));
    events.PointerMove(start + glm::vec2(6, 8));  // exactly 10 px: the drag begins here
    const auto* data = events.Pointer();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->Dragging());
    EXPECT_EQ(data->PressPosition(), start);
    events.PointerMove(start + glm::vec2(50, 8));
    EXPECT_EQ(data->Delta(), glm::vec2(44, 0));
    events.PointerMove(start);  // back over the press point: still a drag
    events.PointerUp(start);
    EXPECT_EQ(log, (Log{"area:enter", "area:down", "area:init", "area:begin", "area:drag", "area:drag", "area:drag",
                        "area:up", "area:end", "area:exit"}));
    EXPECT_FALSE(events.IsPointerDown());

    const auto* recorder = area->GetComponent<Recorder>();
    EXPECT_EQ(recorder->beginPosition, start + glm::vec2(6, 8));
}

TEST_F(RoutingFixture, EventsBubbleToTheNearestHandlerAndEnterExitFollowTheFinger)
{
    // A plain child with only an image: every event goes up to the area.
    AddBox(*area, "icon", {-100, 0}, {100, 100});
    ui::Node& other = AddBox(root.RootNode(), "other", {0, 500}, {100, 100});
    other.AddComponent<Recorder>(log, "other");

    root.Events().Tap("area/icon");
    EXPECT_EQ(log, (Log{"area:enter", "area:down", "area:init", "area:up", "area:click", "area:exit"}));

    // Press on the area, slide onto the other box, release there: the area hears up but no click
    // (the release is not over it), and enter and exit follow the finger.
    log.clear();
    root.Events().SetDragThreshold(1000.0f);  // keep it a press
    root.Events().PointerDown({540, 960});
    root.Events().PointerMove({540, 1460});
    root.Events().PointerUp({540, 1460});
    EXPECT_EQ(log, (Log{"area:enter", "area:down", "area:init", "area:exit", "other:enter", "area:up", "other:exit"}));
}

TEST_F(RoutingFixture, ADragInsideAScrollerReleasesTheButtonUnderTheFinger)
{
    // The area takes drags; a button inside it takes presses and clicks only.
    ui::Node& buttonNode = AddBox(*area, "button", {0, 0}, {200, 100});
    auto& button = buttonNode.AddComponent<ui::Button>();
    int clicks = 0;
    button.OnClick().AddListener([&] { ++clicks; });

    root.Events().PointerDown({540, 960});
    EXPECT_TRUE(button.IsPressed());
    root.Events().PointerMove({540, 980});
    EXPECT_FALSE(button.IsPressed());  // released when the drag began
    root.Events().PointerUp({540, 960});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(log, (Log{"area:enter", "area:init", "area:begin", "area:drag", "area:end", "area:exit"}));

    EXPECT_TRUE(root.Events().Tap("area/button"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(RoutingFixture, HandlersMayDestroyWhatTheyStandOn)
{
    ui::Node& buttonNode = AddBox(*area, "button", {0, 0}, {200, 100});
    auto& button = buttonNode.AddComponent<ui::Button>();
    int clicks = 0;
    button.OnClick().AddListener([&] {
        ++clicks;
        buttonNode.Destroy();
        area->Destroy();
    });
    button.OnClick().AddListener([&] { ++clicks; });  // still runs: the destroy waits for the flush
    root.Events().Tap("area/button");
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(root.Find("area"), nullptr);
    EXPECT_FALSE(root.Events().Tap(glm::vec2{540, 960}));
}

TEST_F(RoutingFixture, HoldRunsFramesWhilePressed)
{
    int frames = 0;
    bool pressedThroughout = true;
    const bool landed = root.Events().Hold(
        "area", 0.5f,
        [&](float dt) {
            ++frames;
            EXPECT_FLOAT_EQ(dt, 0.1f);
            pressedThroughout = pressedThroughout && root.Events().IsPointerDown();
        },
        0.1f);
    EXPECT_TRUE(landed);
    EXPECT_EQ(frames, 5);
    EXPECT_TRUE(pressedThroughout);
    EXPECT_EQ(log.back(), "area:exit");
    EXPECT_EQ(log[log.size() - 2], "area:click");  // a hold without movement still clicks

    // Input given by a handler waits until the current routing ends.
    log.clear();
    ui::Node& trap = AddBox(root.RootNode(), "trap", {0, -600}, {100, 100});
    auto& trapButton = trap.AddComponent<ui::Button>();
    trapButton.OnClick().AddListener([&] { root.Events().Tap(glm::vec2{540, 960}); });
    root.Events().Tap("trap");
    EXPECT_EQ(log, (Log{"area:enter", "area:down", "area:init", "area:up", "area:click", "area:exit"}));
}

TEST_F(RoutingFixture, ACancelledGestureEndsWithoutAClick)
{
    root.Events().PointerDown({540, 960});
    root.Events().PointerCancel();
    root.Events().PointerDown({540, 960});
    root.Events().PointerMove({540, 990});
    root.Events().CancelAllPointers();
    EXPECT_FALSE(root.Events().IsPointerDown());
    EXPECT_EQ(log, (Log{"area:enter", "area:down", "area:init", "area:up", "area:exit",  //
                        "area:enter", "area:down", "area:init", "area:begin", "area:drag", "area:up", "area:end",
                        "area:exit"}));
}

TEST_F(RoutingFixture, DragHelperMovesInSteps)
{
    int moves = 0;
    const bool began = root.Events().Drag("area", {0, 100}, 4, [&](float) { ++moves; });
    EXPECT_TRUE(began);
    EXPECT_EQ(moves, 4);
    EXPECT_EQ(std::count(log.begin(), log.end(), "area:drag"), 4);
    EXPECT_FALSE(root.Events().Drag("nowhere", {0, 100}));
}

}  // namespace
