/*
 * Checks a scrolling list that shows many items with few node copies, by comparing which indexes
 * get filled, which are live and how many copies wait in the pool. Init lays out the content and
 * fills the items around the start index. After that, moving the content and running a UI frame
 * makes the list work out a new first index, return items that left the range and fill those that
 * entered it. The fixture's callback logs each fill in order, so tests clear that log before the
 * step they want to observe. View size, axis and card size must be set before Init, which derives
 * the layout from them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/frame/widgets/LoopScrollList.h"
#include "platform/framework/base/LogCapture.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UIRoot.h"

namespace {

using game::LoopScrollList;

// A scroll view 200 x 100 in the middle of the screen, cards of 100 x 100: the window count is
// ceil(200 / 100) + 2 = 4.
class LoopList : public ::testing::Test {
protected:
    LoopList()
    {
        view.Transform().SetSizeDelta({200.0f, 100.0f});
        view.AddComponent<ui::Image>();  // takes the finger
        // A pivot at the top left corner puts item 0 at the content's origin, so item positions
        // are plain multiples of the step: positive to the right, negative downwards.
        content.Transform().SetPivot({0.0f, 1.0f});
        scroll.SetContent(&content);
        scroll.SetVertical(false);
        // Without inertia the content stops where the drag leaves it, and with unrestricted
        // movement a position before the start is not pulled back. The tests can therefore count
        // on exact offsets.
        scroll.SetInertia(false);
        scroll.SetMovementType(ui::ScrollRect::MovementType::Unrestricted);
        card->Transform().SetSizeDelta({100.0f, 100.0f});
        card->AddComponent<ui::Image>();
    }

    // Can be called repeatedly on the same list. It does not clear the fill log, so a test that
    // calls it again does that first.
    void Init(int count, int start, float spacing = 0.0f)
    {
        list.Init(
            count, *card,
            [this](ui::Node& item, int index) {
                // The node is stored beside the index so that a test can tell which copy was
                // filled, not just which item.
                filled.push_back({&item, index});
            },
            spacing, start, 0.0f);
        root.Update(0.0f, 0.0f);  // a frame of the running UI: the scroll view takes its bearings
    }
    std::vector<int> FilledIndexes() const
    {
        std::vector<int> out;
        for (const auto& f : filled) out.push_back(f.index);
        return out;
    }
    // Sorted, so that comparisons do not depend on the order in which the list keeps its live
    // items.
    std::vector<int> ActiveIndexes() const
    {
        std::vector<int> out;
        for (const ui::Node* n : list.ActiveItems()) out.push_back(list.IndexOf(*n));
        std::sort(out.begin(), out.end());
        return out;
    }
    // Moves the content as a finger would have left it, and lets the scroll view report it.
    void ScrollTo(float anchoredX)
    {
        content.Transform().SetAnchoredPosition({anchoredX, 0.0f});
        root.Update(1.0f / 60.0f, 1.0f / 60.0f);
    }

    struct Fill {
        ui::Node* item;
        int index;
    };
    // Initialized from top to bottom: the view needs the root, and the content and both components
    // need the view. The card stands outside the UI tree and is owned by the fixture; the list
    // shows copies of it.
    ui::UIRoot root;
    ui::Node& view = root.RootNode().AddChild("list");
    ui::Node& content = view.AddChild("content");
    ui::ScrollRect& scroll = view.AddComponent<ui::ScrollRect>();
    LoopScrollList& list = view.AddComponent<LoopScrollList>();
    std::unique_ptr<ui::Node> card = ui::Node::Create("card");
    std::vector<Fill> filled;
};

TEST_F(LoopList, TwentyItemsStartedAtFiveShowElevenAndRecycleAsTheyScroll)
{
    Init(20, 5);
    EXPECT_EQ(list.WindowCount(), 4);
    EXPECT_EQ(list.ShownCount(), 4);
    // Filling runs forward from the start for the window plus two items, 5 to 10, and then
    // backward for the window plus one, 4 to 0. That makes the 11 children expected below.
    EXPECT_EQ(FilledIndexes(), (std::vector<int>{5, 6, 7, 8, 9, 10, 4, 3, 2, 1, 0}));
    ASSERT_EQ(content.ChildCount(), 11u);
    EXPECT_FLOAT_EQ(content.Transform().Size().x, 2000.0f);
    // Item 5 sits at the leading edge; the items stand in index order among the content's children.
    EXPECT_EQ(content.Transform().AnchoredPosition(), glm::vec2(-500.0f, 0.0f));
    EXPECT_EQ(list.ItemAt(5)->Transform().LocalPosition(), glm::vec3(500.0f, 0.0f, 0.0f));
    for (std::size_t i = 0; i < content.ChildCount(); ++i) EXPECT_EQ(list.IndexOf(*content.Child(i)), int(i));

    // A finger drags the strip 150 px to the left: the first index becomes 6, which keeps only 5
    // to 10 and shows nothing new.
    filled.clear();
    ASSERT_TRUE(root.Events().Drag("list", {-150.0f, 0.0f}, 10, [this](float dt) { root.Update(dt, dt); }));
    root.Update(1.0f / 60.0f, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(content.Transform().AnchoredPosition().x, -650.0f);
    // The first index is the offset divided by the step, rounded down: 650 / 100 gives 6. The live
    // range then runs from one before it to the window count after it, 5 to 10, so items 0 to 4 go
    // to the pool.
    EXPECT_EQ(list.FirstIndex(), 6);
    EXPECT_TRUE(filled.empty());
    EXPECT_EQ(ActiveIndexes(), (std::vector<int>{5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(list.PoolSize(), 5u);

    // On to first index 9: 8 to 13 live, the new ones taken from the pool and filled.
    ScrollTo(-900.0f);
    EXPECT_EQ(FilledIndexes(), (std::vector<int>{11, 12, 13}));
    EXPECT_EQ(ActiveIndexes(), (std::vector<int>{8, 9, 10, 11, 12, 13}));
    // Pooled copies stay children of the content, so the count holds at 11 with six items live.
    // The highest index must still be the last child, even though its copy came from the pool.
    EXPECT_EQ(content.ChildCount(), 11u);
    EXPECT_EQ(list.ItemAt(13)->Transform().LocalPosition().x, 1300.0f);
    EXPECT_EQ(content.Child(content.ChildCount() - 1), list.ItemAt(13));
}

TEST_F(LoopList, ScrollsThatKeepTheFirstIndexOrPullBeforeTheStartChangeNothing)
{
    Init(20, 0);
    const std::vector<int> shown = ActiveIndexes();
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    filled.clear();
    // 50 and 99 px are less than one step of 100, so the first index stays 0. The positive offsets
    // pull the strip before its start, where the index must not go below 0.
    for (const float x : {-50.0f, -99.0f, 30.0f, 250.0f}) ScrollTo(x);
    EXPECT_TRUE(filled.empty());
    EXPECT_EQ(ActiveIndexes(), shown);
    EXPECT_EQ(list.PoolSize(), 0u);
    EXPECT_EQ(list.FirstIndex(), 0);
}

TEST_F(LoopList, AnItemScrolledOutAndBackReusesAPooledObjectFilledAgain)
{
    Init(20, 0);
    ScrollTo(-800.0f);  // first index 8: items 0 to 6 go to the pool
    // Counts live and pooled copies together, so an equal count after scrolling back shows that no
    // new copy was made.
    const std::size_t objects = content.ChildCount();
    ASSERT_EQ(list.ItemAt(0), nullptr);
    filled.clear();
    ScrollTo(-100.0f);  // first index 1: 0 to 5 come back
    EXPECT_EQ(content.ChildCount(), objects);
    EXPECT_EQ(ActiveIndexes(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    ASSERT_NE(list.ItemAt(0), nullptr);
    EXPECT_TRUE(list.ItemAt(0)->ActiveSelf());
    EXPECT_EQ(list.ItemAt(0)->Transform().LocalPosition().x, 0.0f);
    bool refilled = false;
    // The fill must have gone to the very node that now stands for item 0. A pooled copy handed
    // out without a fill would still show its earlier item.
    for (const auto& f : filled) refilled |= f.index == 0 && f.item == list.ItemAt(0);
    EXPECT_TRUE(refilled);
}

TEST_F(LoopList, AStartOutsideTheListFillsOnlyItemsOfTheList)
{
    struct Case {
        int count;
        int start;
        std::vector<int> filled;
    };
    // The forward pass covers start to start + 5 and the backward pass start - 1 to start - 5,
    // skipping indexes outside the list. From 22, the forward pass finds nothing and the backward
    // pass skips 21 and 20, leaving 19, 18, 17. From -2, the forward pass reaches 3 and leaves 0
    // to 3.
    const Case cases[] = {
        {20, 18, {18, 19, 17, 16, 15, 14, 13}},
        {20, 20, {19, 18, 17, 16, 15}},
        {20, 22, {19, 18, 17}},
        {20, 25, {}},
        {20, -2, {0, 1, 2, 3}},
        {3, 0, {0, 1, 2}},
        {0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " items from " << c.start);
        filled.clear();
        Init(c.count, c.start);
        EXPECT_EQ(FilledIndexes(), c.filled);
        for (const auto& f : filled) {
            EXPECT_GE(f.index, 0);
            EXPECT_LT(f.index, c.count);
        }
    }
}

TEST_F(LoopList, ASecondInitTakesEveryItemBackBeforeShowingTheNewList)
{
    Init(20, 5);
    ASSERT_EQ(content.ChildCount(), 11u);
    filled.clear();
    Init(5, 0, 8.0f);
    EXPECT_EQ(content.ChildCount(), 11u);  // no new copies: the pool served
    EXPECT_EQ(FilledIndexes(), (std::vector<int>{0, 1, 2, 3, 4}));
    // The first set-up made 11 copies and the new list needs five, so six remain pooled. With a
    // spacing of 8 the step is 108, which puts item 2 at 216.
    EXPECT_EQ(list.PoolSize(), 6u);
    EXPECT_FLOAT_EQ(content.Transform().Size().x, 5 * 100.0f + 4 * 8.0f);
    EXPECT_EQ(list.ItemAt(2)->Transform().LocalPosition().x, 216.0f);
    // The earlier start left the content at -500; a new set-up must move it to its own start.
    EXPECT_EQ(content.Transform().AnchoredPosition(), glm::vec2(0.0f));
}

TEST_F(LoopList, AVerticalListRunsDownwards)
{
    scroll.SetHorizontal(false);
    scroll.SetVertical(true);
    view.Transform().SetSizeDelta({100.0f, 250.0f});
    // The step is 100 + 10 = 110. Starting at item 2 moves the content up by 220, and item 3 hangs
    // 330 below the content's top.
    Init(10, 2, 10.0f);  // window ceil(250 / 110) + 2 = 5
    EXPECT_EQ(list.WindowCount(), 5);
    EXPECT_EQ(content.Transform().AnchorMin(), glm::vec2(0.0f, 1.0f));
    EXPECT_EQ(content.Transform().AnchorMax(), glm::vec2(1.0f, 1.0f));
    EXPECT_EQ(content.Transform().AnchoredPosition(), glm::vec2(0.0f, 220.0f));
    EXPECT_EQ(list.ItemAt(3)->Transform().LocalPosition(), glm::vec3(0.0f, -330.0f, 0.0f));
    content.Transform().SetAnchoredPosition({0.0f, 445.0f});  // floor(445 / 110) = 4
    root.Update(0.0f, 0.0f);
    EXPECT_EQ(list.FirstIndex(), 4);
    // The range is again one before the first index to the window count after it: 4 - 1 = 3 to 4 +
    // 5 = 9.
    EXPECT_EQ(ActiveIndexes(), (std::vector<int>{3, 4, 5, 6, 7, 8, 9}));
}

// Without a fill callback the items would stay blank, and a card of width 0 gives a step of 0 to
// divide by. Both calls must log one error and create no child, even after the UI frame that the
// second one runs.
TEST_F(LoopList, RefusesASetUpItCannotRun)
{
    fw::LogCapture log;
    list.Init(20, *card, nullptr, 0.0f, 0, 0.0f);
    card->Transform().SetSizeDelta({0.0f, 100.0f});
    Init(20, 0);
    EXPECT_EQ(content.ChildCount(), 0u);
    EXPECT_EQ(log.Count(fw::LogLevel::Error), 2u);
}

}  // namespace
