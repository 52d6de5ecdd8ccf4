/*
 * Checks two pagers that make a scroll view come to rest on pages. A pager holds a list of
 * normalized page positions; the end of a drag picks one of them as the target, and later UI
 * frames glide the view towards it. Most tests call the drag handlers directly, which keeps the
 * scroll position exactly where the test put it, and one drives a whole finger drag through the
 * event system. Pages have to be set up before a drag ends, since the choice is made among them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/frame/widgets/UICenterOnChild.h"
#include "game/frame/widgets/UIChildInterpose.h"
#include "platform/framework/base/LogCapture.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UIRoot.h"

namespace {

using game::ScrollPager;
using game::UICenterOnChild;
using game::UIChildInterpose;

// A horizontal scroll view 200 px wide over content 1000 px wide: 800 px to scroll, so normalized
// positions in quarters and eighths are exact.
class Paging : public ::testing::Test {
protected:
    Paging()
    {
        view.Transform().SetSizeDelta({200.0f, 100.0f});
        view.AddComponent<ui::Image>();
        content.Transform().SetSizeDelta({1000.0f, 100.0f});
        scroll.SetContent(&content);
        scroll.SetVertical(false);
        scroll.SetInertia(false);
        // One frame with no time passing lets the scroll view take in its sizes before a test
        // reads or sets a position.
        root.Update(0.0f, 0.0f);
    }
    float Position() const { return scroll.HorizontalNormalizedPosition(); }
    // A drag ending with the pointer's last move along dx (0: it never moved).
    void DragEnd(ScrollPager& pager, float dx)
    {
        ui::PointerEventData e;
        e.SetPosition({500.0f, 900.0f});
        pager.OnBeginDrag(e);
        if (dx != 0.0f) {
            e.SetPosition({500.0f + dx, 900.0f});
            pager.OnDrag(e);
        }
        pager.OnEndDrag(e);
    }

    ui::UIRoot root;
    ui::Node& view = root.RootNode().AddChild("strip");
    ui::Node& content = view.AddChild("content");
    ui::ScrollRect& scroll = view.AddComponent<ui::ScrollRect>();
};

TEST_F(Paging, FivePagesAtThirtyPercentSnapTowardsTheDrag)
{
    auto& pager = view.AddComponent<UIChildInterpose>();
    pager.SetPageCount(5);
    // Page i of n stands at i / (n - 1), so five pages are 0.25 apart.
    EXPECT_EQ(pager.PagePositions(), (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f}));
    struct Case {
        const char* what;
        float at;
        float dx;
        int page;
    };
    // Half a page step, 0.125, is added for a leftward drag and taken off otherwise, and then the
    // nearest page wins. From 0.30 leftward: 0.425 is nearest to 0.5, page 2. From 0.30 rightward:
    // 0.175 is nearest to 0.25, page 1. From 0.5 rightward: 0.375 lies midway between two pages
    // and the lower one wins. From the end leftward: 1.125 still gives the last page, 4.
    const Case cases[] = {
        {"leftward at 0.30", 0.30f, -20.0f, 2},
        {"rightward at 0.30", 0.30f, 20.0f, 1},
        {"no movement counts as rightward", 0.30f, 0.0f, 1},
        {"midpoint 0.375: the lower page", 0.5f, 20.0f, 1},
        {"far right end", 1.0f, -20.0f, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scroll.SetHorizontalNormalizedPosition(c.at);
        int ended = 0;
        // Set again in each pass, because the action refers to the counter of that pass.
        pager.SetDragEndAction([&] { ++ended; });
        DragEnd(pager, c.dx);
        EXPECT_EQ(pager.CurrentPage(), c.page);
        EXPECT_EQ(pager.TargetPosition(), pager.PagePositions()[static_cast<std::size_t>(c.page)]);
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(pager.Direction(), ScrollPager::DragDirection::None);
    }
}

// A move is compared with the previous position, not with the start of the drag. Going from 90 to
// 95 counts as Right although 95 is still left of the starting 100, and it beats the far larger
// vertical change made in the same move.
TEST_F(Paging, DirectionFollowsTheLastMoveXFirstThenY)
{
    auto& pager = view.AddComponent<UIChildInterpose>();
    ui::PointerEventData e;
    e.SetPosition({100.0f, 100.0f});
    pager.OnBeginDrag(e);
    const struct {
        glm::vec2 to;
        ScrollPager::DragDirection d;
    } moves[] = {
        {{90.0f, 100.0f}, ScrollPager::DragDirection::Left},  {{90.0f, 80.0f}, ScrollPager::DragDirection::Down},
        {{90.0f, 80.0f}, ScrollPager::DragDirection::Down},  // no change keeps it
        {{95.0f, 200.0f}, ScrollPager::DragDirection::Right}, {{95.0f, 210.0f}, ScrollPager::DragDirection::Up},
    };
    for (const auto& m : moves) {
        e.SetPosition(m.to);
        pager.OnDrag(e);
        EXPECT_EQ(pager.Direction(), m.d);
    }
}

TEST_F(Paging, TheViewGlidesOnGameTimeAndHoldsWhileDragged)
{
    auto& pager = view.AddComponent<UIChildInterpose>();
    scroll.SetHorizontalNormalizedPosition(0.5f);
    // No page set yet: the target is page 0's place, the start.
    root.Update(0.05f, 0.05f);  // t = 8 x 0.05 = 0.4
    // The view covers the share t of the way left to the target: from 0.5 towards 0 with t = 0.4
    // leaves 0.3.
    EXPECT_NEAR(Position(), 0.3f, 1e-4f);
    root.Update(0.0f, 1.0f);  // game time stands still
    EXPECT_NEAR(Position(), 0.3f, 1e-4f);

    pager.SetPageCount(5);
    pager.SetPageIndex(3);
    ui::PointerEventData e;
    pager.OnBeginDrag(e);
    // Page 3 lies at 0.75, but the view must not move towards it while the drag is on.
    root.Update(0.05f, 0.05f);
    EXPECT_NEAR(Position(), 0.3f, 1e-4f);
    pager.OnEndDrag(e);  // from 0.3 with no move: 0.175, page 1
    // 8 x 0.125 = 1, so the glide covers the whole way in a single frame.
    root.Update(0.125f, 0.125f);
    EXPECT_FLOAT_EQ(Position(), 0.25f);
    EXPECT_EQ(pager.CurrentPage(), 1);
}

// With one page, i / (n - 1) has no value. The interposer then sets no target and leaves the view
// at 0.4, while the centring pager has a position for its single page and goes there whatever the
// direction.
TEST_F(Paging, ASinglePageLeavesTheInterposerStillAndTheCentringSnaps)
{
    auto& interpose = view.AddComponent<UIChildInterpose>();
    interpose.SetPageCount(1);
    scroll.SetHorizontalNormalizedPosition(0.4f);
    interpose.SetPageIndex(0);
    DragEnd(interpose, -30.0f);
    for (int i = 0; i < 10; ++i) root.Update(0.1f, 0.1f);
    EXPECT_NEAR(Position(), 0.4f, 1e-4f);
    EXPECT_EQ(interpose.CurrentPage(), 0);
    EXPECT_FALSE(interpose.TargetPosition().has_value());
    // Destroyed, with a frame run afterwards, before the other pager joins the same scroll view,
    // so that the two do not both steer it.
    interpose.Destroy();
    root.Update(0.0f, 0.0f);

    auto& centre = view.AddComponent<UICenterOnChild>();
    centre.SetupPages(100.0f, 1, 1.92f);
    ASSERT_EQ(centre.PagePositions().size(), 1u);
    for (const float dx : {-30.0f, 30.0f, 0.0f}) {
        scroll.SetHorizontalNormalizedPosition(0.7f);
        DragEnd(centre, dx);
        EXPECT_EQ(centre.CurrentPage(), 0);
        EXPECT_EQ(centre.TargetPosition(), centre.PagePositions()[0]);
    }
}

TEST_F(Paging, CentringPagesFollowTheViewInCards)
{
    auto& centre = view.AddComponent<UICenterOnChild>();
    struct Case {
        float viewWidth;
        float cardWidth;
        int count;
        float shift;
        std::vector<float> positions;
    };
    // Here v is the view width in cards and n the number of cards. In the first case n - v = 8 -
    // 3.5 = 4.5, so pages 2 to 5 stand at (i - 2) / 4.5. Pages 6 and 7 go straight to the end; the
    // same formula would leave page 6 at 4 / 4.5, about 0.89. In the last case n - v is 0, and the
    // positions must not come from a division by it.
    const Case cases[] = {
        // v = 3.5, k = 0.5 + 3 - 3, o = 2: the first two at the start, the last two at the end.
        {700.0f, 200.0f, 8, 3.0f, {0.0f, 0.0f, 0.0f, 1.0f / 4.5f, 2.0f / 4.5f, 3.0f / 4.5f, 1.0f, 1.0f}},
        // v = 5, shift 1: k = 4, o = 0: steps of 1 / (n - v).
        {1000.0f, 200.0f, 9, 1.0f, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f}},
        // Exactly as many cards as the view holds: nothing to scroll, every page at the start.
        {1000.0f, 200.0f, 5, 1.0f, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.viewWidth << " / " << c.cardWidth << " x " << c.count);
        // The width is changed before SetupPages, which measures the view in cards.
        view.Transform().SetSizeDelta({c.viewWidth, 100.0f});
        centre.SetupPages(c.cardWidth, c.count, c.shift);
        ASSERT_EQ(centre.PagePositions().size(), c.positions.size());
        for (std::size_t i = 0; i < c.positions.size(); ++i) {
            EXPECT_NEAR(centre.PagePositions()[i], c.positions[i], 1e-5f) << "page " << i;
        }
        EXPECT_EQ(centre.PageCount(), c.count);
    }
    // A card width of 0 and a shift of 0 are both refused with an error, and the five pages of the
    // last case stay in force.
    fw::LogCapture log;
    centre.SetupPages(0.0f, 4, 1.92f);
    centre.SetupPages(100.0f, 4, 0.0f);
    EXPECT_EQ(log.Count(fw::LogLevel::Error), 2u);
    EXPECT_EQ(centre.PageCount(), 5);  // unchanged
}

TEST_F(Paging, AFingerDragPagesTheStrip)
{
    auto& pager = view.AddComponent<UIChildInterpose>();
    pager.SetPageCount(5);
    pager.SetPageIndex(0);
    root.Update(0.125f, 0.125f);  // glides to the start in one frame
    ASSERT_FLOAT_EQ(Position(), 0.0f);
    int ended = 0;
    pager.SetDragEndAction([&] { ++ended; });
    // 100 px to the left moves the content by 100 of its 800: 0.125, plus half a step: page 1.
    ASSERT_TRUE(root.Events().Drag("strip", {-100.0f, 0.0f}, 10, [this](float dt) { root.Update(dt, dt); }));
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(pager.CurrentPage(), 1);
    // Each frame covers 8 / 60, about 13 percent, of the way left. After 60 frames almost nothing
    // of the last 0.125 remains, well within the tolerance.
    for (int i = 0; i < 60; ++i) root.Update(1.0f / 60.0f, 1.0f / 60.0f);
    EXPECT_NEAR(Position(), 0.25f, 1e-3f);
}

}  // namespace
