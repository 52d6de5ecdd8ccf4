/*
 * Checks a tab made of a button and a selection mark: a click plays a sound before the listener
 * acts, selecting shows or hides the mark, and a cloned tab uses its own parts. The sound player
 * is shared by the whole program, so the fixture swaps in one that records and puts the previous
 * one back at the end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/frame/ui/UIExtension.h"
#include "game/frame/widgets/ToggleTypeButton.h"
#include "platform/framework/base/LogCapture.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/UIRoot.h"

namespace {

using game::UISoundId;

class TabButton : public ::testing::Test {
protected:
    TabButton()
    {
        m_PreviousPlayer = game::UIExtension::SetUISoundPlayer([this](UISoundId id) { sounds.push_back(id); });
        tab.Transform().SetSizeDelta({200.0f, 80.0f});
        // The toggle was already created with the members, before this image and button exist, so
        // the button is handed to it explicitly.
        tab.AddComponent<ui::Image>();
        toggle.SetTabButton(&tab.AddComponent<ui::Button>());
        toggle.SetSelectedObject(&mark);
    }
    // The recording player holds a pointer to this fixture, so it must not stay installed after
    // the fixture is gone.
    ~TabButton() override { game::UIExtension::SetUISoundPlayer(m_PreviousPlayer); }

    ui::UIRoot root;
    ui::Node& tab = root.RootNode().AddChild("tab");
    ui::Node& mark = tab.AddChild("selected");
    game::ToggleTypeButton& toggle = tab.AddComponent<game::ToggleTypeButton>();
    std::vector<UISoundId> sounds;
    game::UIExtension::UISoundPlayer m_PreviousPlayer;
};

TEST_F(TabButton, AClickPlaysTheButtonSoundThenActs)
{
    std::vector<int> order;
    // Stores how many sounds had been played when the listener ran: 1 means the sound came first,
    // 0 would mean it came after.
    toggle.SetClickListener([&] { order.push_back(int(sounds.size())); });
    ASSERT_TRUE(root.Events().Tap("tab"));
    EXPECT_EQ(sounds, std::vector<UISoundId>{UISoundId::ui_button});
    EXPECT_EQ(order, std::vector<int>{1});  // the sound came first
}

TEST_F(TabButton, SelectionShowsAndHidesTheMark)
{
    toggle.SetSelected(false);
    EXPECT_FALSE(mark.ActiveSelf());
    toggle.SetSelected(true);
    EXPECT_TRUE(mark.ActiveSelf());
}

TEST_F(TabButton, ACopyOfATabWorksItsOwnButtonAndMark)
{
    ui::Node& copy = tab.CloneInto(root.RootNode());
    auto* copied = copy.GetComponent<game::ToggleTypeButton>();
    ASSERT_NE(copied, nullptr);
    // References to parts inside the tab must point into the copy after cloning. If they still led
    // to the original, deselecting the copy would hide the original's mark.
    EXPECT_EQ(copied->TabButton(), copy.GetComponent<ui::Button>());
    EXPECT_EQ(copied->SelectedObject(), copy.FindChild("selected"));
    copied->SetSelected(false);
    EXPECT_TRUE(mark.ActiveSelf());

    fw::LogCapture log;
    // With its button taken away, setting a listener must log a single error instead of using a
    // null pointer.
    copied->SetTabButton(nullptr);
    copied->SetClickListener([] {});
    EXPECT_EQ(log.Count(fw::LogLevel::Error, "no button"), 1u);
}

}  // namespace
