/*
 * Builds small node trees under a fresh UIRoot and compares the screen rectangles they produce
 * with hand-worked pixel values. One table drives a single child through mixes of anchors, pivot,
 * size delta and anchored position; separate tests cover parent transforms, edge offsets, canvas
 * scaling and the safe area. Expected numbers rely on y growing upwards from the bottom-left
 * corner and on a default root of 1080 x 1920. Steps within a test share one tree, so later
 * expectations build on earlier setters.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Node.h"
#include "platform/ui/UIRoot.h"

namespace {

// Compares with an absolute tolerance of a thousandth of a pixel, because scaling and rotation
// leave float rounding that exact equality would reject.
void ExpectRect(const ui::Rect& r, float x, float y, float w, float h)
{
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}

struct LayoutCase {
    const char* name;
    // Anchors are fractions of the parent, and sizeDelta is added to the span between them:
    // StretchInset spans 1080 and adds -100, giving a width of 980.
    glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    ui::Rect expected;  // on a 1080 x 1920 screen
};

class LayoutTable : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutTable, PlacesTheRectangleOnTheScreen)
{
    const LayoutCase& c = GetParam();
    ui::UIRoot root;
    ui::Node& n = root.RootNode().AddChild("n");
    ui::RectTransform& t = n.Transform();
    t.SetAnchors(c.anchorMin, c.anchorMax);
    t.SetPivot(c.pivot);
    t.SetSizeDelta(c.sizeDelta);
    t.SetAnchoredPosition(c.anchoredPosition);
    ExpectRect(t.ScreenBounds(), c.expected.x, c.expected.y, c.expected.width, c.expected.height);
}

// TopBar traced: the anchors span the full width at y 1920, the pivot is the top edge, and -50
// puts it at 1870, so a height of 150 starts at 1720. Case names become test names, so they must
// be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Anchors, LayoutTable,
    ::testing::Values(
        LayoutCase{"Centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {490, 935, 100, 50}},
        LayoutCase{"BottomLeft", {0, 0}, {0, 0}, {0, 0}, {200, 100}, {10, 20}, {10, 20, 200, 100}},
        LayoutCase{"TopRight", {1, 1}, {1, 1}, {1, 1}, {100, 100}, {-10, -10}, {970, 1810, 100, 100}},
        LayoutCase{"StretchInset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-100, -200}, {0, 0}, {50, 100, 980, 1720}},
        LayoutCase{"TopBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 150}, {0, -50}, {0, 1720, 1080, 150}},
        LayoutCase{"QuarterAnchors", {0.25f, 0.25f}, {0.75f, 0.75f}, {0, 0}, {0, 0}, {5, 5}, {275, 485, 540, 960}},
        LayoutCase{"PivotRightBottom", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0}, {100, 100}, {0, 0}, {440, 960, 100, 100}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST(RectTransform, ChildrenFollowParentScaleAndTurn)
{
    ui::UIRoot root;
    ui::Node& parent = root.RootNode().AddChild("parent");
    parent.Transform().SetSizeDelta({200, 200});
    parent.Transform().SetLocalScale(2.0f);
    // Scaling works about the centred pivot: 200 x 2 = 400, and 540 - 200 = 340.
    ExpectRect(parent.Transform().ScreenBounds(), 340, 760, 400, 400);

    ui::Node& child = parent.AddChild("child");
    child.Transform().SetAnchors({0, 0}, {0, 0});
    child.Transform().SetPivot({0, 0});
    child.Transform().SetSizeDelta({50, 50});
    child.Transform().SetAnchoredPosition({10, 10});
    // The parent's scale applies to the child's offset as well as its size: 340 + 10 x 2 = 360,
    // and 50 x 2 = 100.
    ExpectRect(child.Transform().ScreenBounds(), 360, 780, 100, 100);

    // A quarter turn about the pivot swaps the extents around the same centre.
    ui::Node& bar = root.RootNode().AddChild("bar");
    bar.Transform().SetSizeDelta({100, 50});
    bar.Transform().SetLocalEulerZ(90.0f);
    ExpectRect(bar.Transform().ScreenBounds(), 515, 910, 50, 100);
    const auto local = bar.Transform().ScreenToLocal({540, 1000});  // 40 px above the centre
    ASSERT_TRUE(local.has_value());
    EXPECT_NEAR(local->x, 40.0f, 1e-3f);  // the node's +x now points up the screen
    EXPECT_NEAR(local->y, 0.0f, 1e-3f);

    // Scaled to nothing: no local point, nothing contained.
    bar.Transform().SetLocalScale({0.0f, 1.0f, 1.0f});
    // The point is the bar's own centre, so the refusal comes from the zero x scale, which has no
    // inverse, and not from a miss.
    EXPECT_FALSE(bar.Transform().ScreenToLocal({540, 960}).has_value());
    EXPECT_FALSE(bar.Transform().ContainsScreenPoint({540, 960}));
}

TEST(RectTransform, OffsetsAndLocalPositionMoveTheRightEdges)
{
    ui::UIRoot root;
    ui::Node& n = root.RootNode().AddChild("n");
    n.Transform().StretchToParent();
    // Lowering the top edge by 100 (as the safe-area inset does) keeps the bottom where it was.
    n.Transform().SetOffsetMax({0.0f, -100.0f});
    ExpectRect(n.Transform().ScreenBounds(), 0, 0, 1080, 1820);
    // Moving the lower-left corner leaves the top at 1820, so the height becomes 1820 - 30 = 1790.
    n.Transform().SetOffsetMin({20.0f, 30.0f});
    ExpectRect(n.Transform().ScreenBounds(), 20, 30, 1060, 1790);

    ui::Node& icon = root.RootNode().AddChild("icon");
    icon.Transform().SetSizeDelta({10, 10});
    icon.Transform().SetLocalPosition({50000, 50000, 50000});  // parked off screen
    EXPECT_FLOAT_EQ(icon.Transform().LocalPosition().x, 50000.0f);
    EXPECT_FLOAT_EQ(icon.Transform().LocalPosition().z, 50000.0f);
    // Clears the parked position but keeps the size: 540 - 5 = 535.
    icon.Transform().ResetLocal();
    ExpectRect(icon.Transform().ScreenBounds(), 535, 955, 10, 10);

    icon.Transform().SetWorldPosition({100, 200, 0});
    EXPECT_NEAR(icon.Transform().WorldPosition().x, 100.0f, 1e-3f);
    EXPECT_NEAR(icon.Transform().WorldPosition().y, 200.0f, 1e-3f);

    icon.Transform().SetSize({30, 40});
    EXPECT_EQ(icon.Transform().Size(), glm::vec2(30, 40));
}

TEST(RectTransform, RootCanvasScalesTheReferenceFrameOntoTheScreen)
{
    ui::UIRoot root({1080, 2400});
    ui::Node& box = root.RootNode().AddChild("box");
    box.Transform().SetSizeDelta({100, 100});
    ui::Node& full = root.RootNode().AddChild("full");
    full.Transform().StretchToParent();

    // Match width: scale 1, the canvas is taller than the reference.
    EXPECT_FLOAT_EQ(root.ScaleFactor(), 1.0f);
    // The root's rectangle is measured from its centre, hence the negative origin.
    ExpectRect(root.RootNode().Transform().LocalRect(), -540, -1200, 1080, 2400);
    ExpectRect(box.Transform().ScreenBounds(), 490, 1150, 100, 100);

    // Match height: scale 2400 / 1920 = 1.25, the canvas is 864 x 1920 and still fills the screen.
    root.Scaler().SetMatchWidthOrHeight(1.0f);
    EXPECT_FLOAT_EQ(root.ScaleFactor(), 1.25f);
    EXPECT_NEAR(root.RootNode().Transform().Size().x, 864.0f, 1e-3f);
    ExpectRect(full.Transform().ScreenBounds(), 0, 0, 1080, 2400);
    // The box grows about the screen centre: 100 x 1.25 = 125, and 540 - 62.5 = 477.5.
    ExpectRect(box.Transform().ScreenBounds(), 477.5f, 1137.5f, 125, 125);

    // Half way the two logarithms meet: sqrt(1 * 1.25).
    root.Scaler().SetMatchWidthOrHeight(0.5f);
    EXPECT_NEAR(root.ScaleFactor(), std::sqrt(1.25f), 1e-5f);
}

TEST(UIRoot, SafeAreaFollowsTheScreenUntilSetAndStaysOnIt)
{
    ui::UIRoot root;
    EXPECT_EQ(root.SafeArea(), (ui::Rect{0, 0, 1080, 1920}));
    root.SetScreenSize({1080, 2400});
    EXPECT_EQ(root.SafeArea(), (ui::Rect{0, 0, 1080, 2400}));
    root.SetSafeArea({0, 0, 1080, 2300});
    root.SetScreenSize({1080, 2200});  // a set area is kept, clipped to the new screen
    EXPECT_EQ(root.SafeArea(), (ui::Rect{0, 0, 1080, 2200}));
    // Clipping moves edges and does not shift the area: the left edge goes from -10 to 0 and the
    // right from 1990 to 1080.
    root.SetSafeArea({-10, 50, 2000, 100});
    EXPECT_EQ(root.SafeArea(), (ui::Rect{0, 50, 1080, 100}));
    // Zero and negative extents are both raised to 1.
    root.SetScreenSize({0, -5});
    EXPECT_EQ(root.ScreenSize(), glm::vec2(1, 1));
}

}  // namespace
