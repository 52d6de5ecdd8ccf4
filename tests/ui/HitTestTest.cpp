#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "UiTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/IRaycastFilter.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRoot.h"

namespace {

using uitest::AddBox;
using uitest::AddFullBox;

TEST(HitTest, LaterSiblingsAndChildrenAreOnTop)
{
    ui::UIRoot root;
    ui::Node& back = AddBox(root.RootNode(), "back", {0, 0}, {300, 300});
    ui::Node& front = AddBox(root.RootNode(), "front", {50, 0}, {300, 300});
    ui::Node& inner = AddBox(back, "inner", {0, 0}, {50, 50});
    const glm::vec2 centre{540, 960};

    EXPECT_EQ(root.Events().Raycast(centre)->Node, &front);
    // Only back reaches this far left; its child is above it there.
    EXPECT_EQ(root.Events().Raycast({400, 960})->Node, &back);

    back.SetAsLastSibling();
    EXPECT_EQ(root.Events().Raycast(centre)->Node, &inner);
    const auto all = root.Events().RaycastAll(centre);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1].Node, &back);
    EXPECT_EQ(all[2].Node, &front);

    // A graphic that is no raycast target is seen through.
    inner.GetComponent<ui::Image>()->SetRaycastTarget(false);
    back.GetComponent<ui::Image>()->SetEnabled(false);
    EXPECT_EQ(root.Events().Raycast(centre)->Node, &front);
}

TEST(HitTest, CanvasSortingOrderBeatsHierarchyOrder)
{
    ui::UIRoot root;
    ui::Node& high = root.RootNode().AddChild("high");
    auto& canvas = high.AddComponent<ui::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(20305);
    ui::Node& nested = high.AddChild("nested");
    nested.AddComponent<ui::Canvas>();  // no override: draws in high's layer
    ui::Node& highBox = AddBox(nested, "box", {0, 0}, {200, 200});
    ui::Node& later = AddBox(root.RootNode(), "later", {0, 0}, {200, 200});
    const glm::vec2 centre{540, 960};

    EXPECT_EQ(nested.GetComponent<ui::Canvas>()->EffectiveSortingOrder(), 20305);
    const auto hit = root.Events().Raycast(centre);
    EXPECT_EQ(hit->Node, &highBox);
    EXPECT_EQ(hit->SortingOrder, 20305);

    canvas.SetSortingOrder(-1);  // below the root layer (0)
    EXPECT_EQ(root.Events().Raycast(centre)->Node, &later);

    // A sorting canvas without override inherits; with override off the layer is the root's,
    // and hierarchy order decides again.
    canvas.SetOverrideSorting(false);
    EXPECT_EQ(root.Events().Raycast(centre)->Node, &later);
    later.SetAsFirstSibling();
    EXPECT_EQ(root.Events().Raycast(centre)->Node, &highBox);

    // A disabled canvas takes its subtree out.
    nested.GetComponent<ui::Canvas>()->SetEnabled(false);
    EXPECT_EQ(root.Events().Raycast(centre)->Node, &later);
}

// Refuses touches in its right half.
class RightHalfFilter : public ui::Component, public ui::IRaycastFilter {
public:
    bool IsRaycastLocationValid(glm::vec2 p) const override { return p.x < 540.0f; }
};

// A full-screen button under a small target button in the middle: each case spoils the target in
// one way and taps where it was (its centre, 540 x 960).
struct RefuseCase {
    const char* name;
    std::function<void(ui::Node& target, ui::Node& holder)> spoil;
    int targetClicks;
    int backgroundClicks;
};

class RefusedClicks : public ::testing::TestWithParam<RefuseCase> {};

TEST_P(RefusedClicks, TheTargetDoesNotClick)
{
    ui::UIRoot root;
    ui::Node& background = AddFullBox(root.RootNode(), "background");
    uitest::ClickCounter backgroundClicks;
    backgroundClicks.Watch(background.AddComponent<ui::Button>());

    ui::Node& holder = root.RootNode().AddChild("holder");
    holder.Transform().SetSizeDelta({400, 400});
    ui::Node& target = AddBox(holder, "target", {0, 0}, {200, 100});
    uitest::ClickCounter targetClicks;
    targetClicks.Watch(target.AddComponent<ui::Button>());

    ASSERT_TRUE(root.Events().Tap("holder/target"));
    ASSERT_EQ(targetClicks.count, 1);
    targetClicks.count = 0;

    GetParam().spoil(target, holder);
    root.Events().Tap(glm::vec2{540, 960});
    EXPECT_EQ(targetClicks.count, GetParam().targetClicks);
    EXPECT_EQ(backgroundClicks.count, GetParam().backgroundClicks);
}

INSTANTIATE_TEST_SUITE_P(
    Widgets, RefusedClicks,
    ::testing::Values(
        RefuseCase{"ParkedOffScreen",
                   [](ui::Node& t, ui::Node&) {
                       t.Transform().SetLocalPosition({50000, 50000, 50000});
                   },
                   0, 1},
        RefuseCase{"Inactive", [](ui::Node& t, ui::Node&) { t.SetActive(false); }, 0, 1},
        RefuseCase{"ParentInactive", [](ui::Node&, ui::Node& h) { h.SetActive(false); }, 0, 1},
        RefuseCase{"ButtonNotInteractable",
                   [](ui::Node& t, ui::Node&) { t.GetComponent<ui::Button>()->SetInteractable(false); }, 0, 0},
        // A group that is not interactable still takes the touch: nothing under it clicks either.
        RefuseCase{"GroupNotInteractable",
                   [](ui::Node&, ui::Node& h) { h.AddComponent<ui::CanvasGroup>().SetInteractable(false); }, 0, 0},
        RefuseCase{"GroupPassesTouches",
                   [](ui::Node&, ui::Node& h) { h.AddComponent<ui::CanvasGroup>().SetBlocksRaycasts(false); }, 0, 1},
        RefuseCase{"FilterRefuses",
                   [](ui::Node& t, ui::Node&) {
                       t.Transform().SetAnchoredPosition({-50, 0});  // the tap lands in its right half
                       t.AddComponent<RightHalfFilter>();
                   },
                   0, 1},
        RefuseCase{"FilterOnParentRefuses",
                   [](ui::Node& t, ui::Node& h) {
                       t.Transform().SetAnchoredPosition({-50, 0});
                       h.AddComponent<RightHalfFilter>();
                   },
                   0, 1},
        RefuseCase{"OutsideMask",
                   [](ui::Node&, ui::Node& h) {
                       h.Transform().SetSizeDelta({400, 40});        // the tap point is inside the mask...
                       h.Transform().SetAnchoredPosition({0, 100});  // ...no longer
                       h.Find("target")->Transform().SetAnchoredPosition({0, -100});
                       h.AddComponent<ui::Mask>();
                   },
                   0, 1},
        RefuseCase{"OutsideRectMask",
                   [](ui::Node&, ui::Node& h) {
                       h.Transform().SetAnchoredPosition({300, 0});
                       h.Find("target")->Transform().SetAnchoredPosition({-300, 0});
                       h.AddComponent<ui::RectMask2D>();
                   },
                   0, 1},
        RefuseCase{"ScaledToNothing", [](ui::Node& t, ui::Node&) { t.Transform().SetLocalScale(0.0f); }, 0, 1}),
    [](const ::testing::TestParamInfo<RefuseCase>& info) { return std::string(info.param.name); });

TEST(HitTest, TapByPathReportsWhereTheFingerLanded)
{
    ui::UIRoot root;
    ui::Node& button = AddBox(root.RootNode(), "button", {0, 0}, {200, 100});
    AddBox(button, "label", {0, 0}, {50, 20});  // landing on a child counts as landing on the button
    EXPECT_TRUE(root.Events().Tap("button"));
    EXPECT_FALSE(root.Events().Tap("missing"));

    ui::Node& cover = AddFullBox(root.RootNode(), "cover");
    EXPECT_FALSE(root.Events().Tap("button"));
    cover.SetActive(false);
    button.Transform().SetAnchoredPosition({2000, 0});  // off screen to the right
    EXPECT_FALSE(root.Events().Tap("button"));
    EXPECT_FALSE(root.Events().IsPointerOverUI({-1, 10}));
    EXPECT_FALSE(root.Events().IsPointerOverUI({1080, 10}));
}

TEST(HitTest, GroupsBelowASortingCanvasStillCountButFiltersAboveItDoNot)
{
    ui::UIRoot root;
    ui::Node& outer = root.RootNode().AddChild("outer");
    outer.Transform().StretchToParent();
    auto& group = outer.AddComponent<ui::CanvasGroup>();
    ui::Node& form = outer.AddChild("form");
    form.Transform().StretchToParent();
    form.AddComponent<ui::Canvas>().SetOverrideSorting(true);
    ui::Node& box = AddBox(form, "box", {0, 0}, {100, 100});
    auto& button = box.AddComponent<ui::Button>();

    // The touch walk stops at the form's own canvas...
    group.SetBlocksRaycasts(false);
    EXPECT_EQ(root.Events().Raycast({540, 960})->Node, &box);
    // ...but interactability reaches through every parent.
    group.SetInteractable(false);
    EXPECT_FALSE(button.IsInteractable());
    group.SetIgnoreParentGroups(true);
    EXPECT_FALSE(button.IsInteractable());  // ignoring stops above the group, not at it
    auto& inner = box.AddComponent<ui::CanvasGroup>();
    inner.SetIgnoreParentGroups(true);
    EXPECT_TRUE(button.IsInteractable());

    group.SetAlpha(0.5f);
    form.AddComponent<ui::CanvasGroup>().SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(ui::CanvasGroup::EffectiveAlpha(form), 0.25f);
    EXPECT_FLOAT_EQ(ui::CanvasGroup::EffectiveAlpha(box), 1.0f);  // inner ignores its parents
    inner.SetAlpha(3.0f);
    EXPECT_FLOAT_EQ(inner.Alpha(), 1.0f);
}

}  // namespace
