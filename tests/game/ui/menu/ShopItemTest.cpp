// The menus' list cell: what a tap announces, and how selection moves the marker and the icon.
#include <gtest/gtest.h>

#include <vector>

#include "game/core/GameManager.h"
#include "game/events/ItemUnlockEventArgs.h"
#include "game/ui/menu/UIShopItem.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRoot.h"

namespace {

using game::UIShopItem;
using game::UnlockType;

struct Announced {
    int id;
    UnlockType kind;
    bool unlocked;
    // The defaulted comparison covers all three fields and lets EXPECT_EQ compare whole vectors of
    // announcements, so their count and order are checked too.
    friend bool operator==(const Announced&, const Announced&) = default;
};

// A template cell with every widget, and a copy of it in the list the way a recycling list makes
// its cells.
class ShopCell : public ::testing::Test {
protected:
    ShopCell()
    {
        // Registers the fixture's own event component, which the cells then announce through. The
        // members are already built when this body runs.
        game::GameManager::SetEvent(&events);
        events.Subscribe<game::ItemUnlockEventArgs>([this](const void*, const game::ItemUnlockEventArgs& e) {
            announced.push_back({e.ItemId(), e.Kind(), e.Unlocked()});
        });
        // The cell needs a size for a tap to land in it; the copies take it from here.
        cellTemplate->Transform().SetSizeDelta({200.0f, 200.0f});
        cellTemplate->AddComponent<ui::Image>();
        auto& button = cellTemplate->AddComponent<ui::Button>();
        ui::Node& frame = cellTemplate->AddChild("selected");
        ui::Node& lock = cellTemplate->AddChild("lock");
        ui::Node& icon = cellTemplate->AddChild("icon");
        ui::Node& badge = cellTemplate->AddChild("inUse");
        auto& name = cellTemplate->AddChild("name").AddComponent<ui::Text>();
        // The widgets go in by position: name, selected frame, lock, button, icon, badge, badge
        // image. The cell with missing widgets further down passes null in the same places.
        cellTemplate->AddComponent<UIShopItem>().SetWidgets(
            {&name, &frame, &lock, &button, &icon, &badge, &badge.AddComponent<ui::Image>()});
        marker.AddComponent<ui::Image>();
        // An odd position and scale, so that the reset to zero and one is visible when a cell
        // takes the marker.
        marker.Transform().SetLocalPosition({33.0f, -7.0f, 0.0f});
        marker.Transform().SetLocalScale(3.0f);
    }
    // The registry is emptied while the event component still exists, so it never holds a pointer
    // to a destroyed one.
    ~ShopCell() override { game::GameManager::ClearRegistry(); }

    UIShopItem& MakeCell(const char* at)
    {
        ui::Node& node = cellTemplate->CloneInto(list);
        // Comparing with a std::string compares the text and not the pointers. Any word other than
        // "left" means right. The cells are 200 wide and their centres 600 apart, so they never
        // overlap and a tap reaches one of them.
        node.Transform().SetAnchoredPosition({at == std::string("left") ? -300.0f : 300.0f, 0.0f});
        return *node.GetComponent<UIShopItem>();
    }
    void Frames(int n, float dt = 1.0f / 60.0f)
    {
        for (int i = 0; i < n; ++i) {
            // Time moves only here: tweens advance by dt and then queued events are delivered, so
            // nothing animates or arrives between calls.
            tweens.Update(dt, dt);
            events.Update(dt, dt);
        }
    }
    static float IconY(const UIShopItem& cell) { return cell.IconHolder()->Transform().AnchoredPosition().y; }

    // The order of these members counts. Destruction runs backwards, so the nodes go before the
    // tweens and events they use, and list and marker refer to nodes of root and must come after
    // it.
    tween::TweenManager tweens;
    fw::EventComponent events;
    ui::UIRoot root;
    ui::Node& list = root.RootNode().AddChild("list");
    ui::Node& marker = root.RootNode().AddChild("img_select");
    std::unique_ptr<ui::Node> cellTemplate = ui::Node::Create("cell");
    std::vector<Announced> announced;
};

TEST_F(ShopCell, ATapAnnouncesTheItemItShowsNowAndRunsTheOwnersActionFirst)
{
    UIShopItem& cell = MakeCell("left");
    int actions = 0;
    // The action runs inside the tap itself, while the event is only queued; that is why nothing
    // has been announced yet when it is called.
    cell.Bind(7, "Falcon", UnlockType::Gun, [&] {
        ++actions;
        EXPECT_TRUE(announced.empty()) << "the event reaches its handlers on a later frame";
    });
    // Bind renames the node to the item's id, which is what makes the path list/7 work for the
    // tap.
    EXPECT_EQ(cell.GetNode().Name(), "7");
    EXPECT_EQ(cell.NameText()->GetText(), "Falcon");

    ASSERT_TRUE(root.Events().Tap("list/7"));
    Frames(1);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(announced, (std::vector<Announced>{{7, UnlockType::Gun, false}}));

    // Recycled for another item: only the new item is announced, once per tap, without an action.
    cell.Bind(3, "Stock", UnlockType::Component, {});
    // Binding again has to replace the listener. With a second one left on the button, a single
    // tap would make two announcements.
    EXPECT_EQ(cell.SelectButton()->OnClick().ListenerCount(), 1u);
    announced.clear();
    ASSERT_TRUE(root.Events().Tap("list/3"));
    Frames(1);
    // Still 1: the empty action of the second Bind displaced the first owner's.
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(announced, (std::vector<Announced>{{3, UnlockType::Component, false}}));
}

TEST_F(ShopCell, SelectionTakesTheMarkerLiftsTheIconAndShowsTheBadgeAndLock)
{
    UIShopItem& cell = MakeCell("left");
    cell.Bind(1, "Ranger", UnlockType::Gun, {});
    cell.SetState(true, true, true, &marker);
    EXPECT_TRUE(cell.IsSelected());
    EXPECT_TRUE(cell.IsLocked());
    EXPECT_TRUE(cell.SelectedFrame()->ActiveSelf());
    EXPECT_TRUE(cell.InUseBadge()->ActiveSelf());
    EXPECT_TRUE(cell.LockMark()->ActiveSelf());
    // The marker is a single node shared by all cells and moves by changing its parent. Its old
    // offset of 33, -7 and scale of 3 must not carry over into the frame.
    EXPECT_EQ(marker.Parent(), cell.SelectedFrame());
    EXPECT_EQ(marker.Transform().LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(marker.Transform().LocalScale(), glm::vec3(1.0f));

    Frames(15);  // a quarter second of the half-second lift
    const float halfway = IconY(cell);
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, UIShopItem::SELECTED_ICON_Y);
    // Selected again: the lift starts over from where the icon stands, and still takes 0.5 s.
    cell.SetState(true, false, false, &marker);
    EXPECT_FALSE(cell.InUseBadge()->ActiveSelf());
    EXPECT_FALSE(cell.LockMark()->ActiveSelf());
    // Selecting again must not make the icon jump; the new lift begins at its present height.
    EXPECT_FLOAT_EQ(IconY(cell), halfway);
    // 29 frames are 0.483 s, just short of the lift, and two more make 0.517 s. Had the first lift
    // simply gone on, the icon would have arrived after 15 of these frames.
    Frames(29);
    EXPECT_LT(IconY(cell), UIShopItem::SELECTED_ICON_Y);
    Frames(2);
    EXPECT_FLOAT_EQ(IconY(cell), UIShopItem::SELECTED_ICON_Y);

    // Another cell takes the marker; this one lowers its icon and hides its frame.
    UIShopItem& other = MakeCell("right");
    other.Bind(2, "Falcon", UnlockType::Gun, {});
    // The old cell lets go before the new one is selected, and the marker must end up in the new
    // cell's frame.
    cell.SetState(false, false, false, &marker);
    other.SetState(true, false, false, &marker);
    EXPECT_FALSE(cell.SelectedFrame()->ActiveSelf());
    EXPECT_EQ(marker.Parent(), other.SelectedFrame());
    EXPECT_TRUE(tweens.IsTweening(cell.IconHolder()));
    Frames(31);
    EXPECT_FLOAT_EQ(IconY(cell), 0.0f);
    // Deselecting a cell whose icon already rests starts nothing.
    cell.SetState(false, false, false, &marker);
    // The icon already stands at 0, so a repeated deselection must not leave a tween running on
    // it.
    EXPECT_FALSE(tweens.IsTweening(cell.IconHolder()));
}

TEST_F(ShopCell, ACellWithoutNameBadgeOrLockStillBindsAndChangesState)
{
    ui::Node& bare = list.AddChild("bare");
    bare.Transform().SetSizeDelta({100.0f, 100.0f});
    bare.AddComponent<ui::Image>();
    auto& button = bare.AddComponent<ui::Button>();
    ui::Node& frame = bare.AddChild("selected");
    ui::Node& icon = bare.AddChild("icon");
    auto& cell = bare.AddComponent<UIShopItem>();
    // The name, lock, badge and badge image are null; the frame, button and icon are given.
    cell.SetWidgets({nullptr, &frame, nullptr, &button, &icon, nullptr, nullptr});
    cell.Bind(5, "Hero", UnlockType::Hero, {});
    // Asks for the lock and the badge although the cell has neither, and then deselects without a
    // marker; neither call may touch a null widget.
    cell.SetState(true, true, true, &marker);
    cell.SetState(false, false, false, nullptr);
    ASSERT_TRUE(root.Events().Tap("list/5"));
    Frames(1);
    EXPECT_EQ(announced, (std::vector<Announced>{{5, UnlockType::Hero, false}}));
}

}  // namespace
