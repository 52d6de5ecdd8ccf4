/*
 * Runs the same tests over three relay types that turn pointer events into replaceable actions.
 * The event system sends simulated taps and drags to an area lying over a full-screen button; the
 * relay passes them to its actions, which write to a log, while the button's click count reveals
 * any touch that got past. The types differ in one respect that matters here: one of them has no
 * action for the beginning of a drag.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "game/frame/widgets/CustomEventHandler.h"
#include "game/frame/widgets/EmptyImage.h"
#include "game/frame/widgets/InteractionEventHandler.h"
#include "game/frame/widgets/PointerEventHandler.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/UIRoot.h"

namespace {

// An area with a relay in front of a button that fills the screen behind it.
template <class Relay>
class PointerRelay : public ::testing::Test {
protected:
    // False for the one relay without ActionBeginDrag. RecordAll uses it to leave out an
    // assignment that would not compile for that type, and the drag test to leave out the expected
    // entry.
    static constexpr bool kBeginDrag = !std::is_same_v<Relay, game::InteractionEventHandler>;

    PointerRelay()
    {
        behind.Transform().StretchToParent();
        behind.AddComponent<ui::Image>();
        behind.AddComponent<ui::Button>().OnClick().AddListener([this] { ++buttonClicks; });
        area.Transform().SetSizeDelta({400.0f, 400.0f});
        // Gives the area something to be touched without drawing anything.
        area.AddComponent<game::EmptyImage>();
        relay = &area.AddComponent<Relay>();
    }
    // Every action of the relay writes its name into the log.
    void RecordAll()
    {
        // Builds one action per name. It keeps just the pointer to the name, which is fine for the
        // string literals passed below, since they live as long as the program.
        auto note = [this](const char* name) { return [this, name](ui::PointerEventData&) { log.push_back(name); }; };
        relay->ActionDrag = note("drag");
        if constexpr (kBeginDrag) relay->ActionBeginDrag = note("begin");
        relay->ActionEndDrag = note("end");
        relay->ActionPointerClick = note("click");
        relay->ActionPointerDown = note("down");
        relay->ActionPointerUp = note("up");
        relay->ActionPointerEnter = note("enter");
        relay->ActionPointerExit = note("exit");
    }
    glm::vec2 Centre() const { return *root.Events().ScreenPointOf("behind/area"); }

    ui::UIRoot root;
    ui::Node& behind = root.RootNode().AddChild("behind");
    ui::Node& area = behind.AddChild("area");
    Relay* relay = nullptr;
    std::vector<std::string> log;
    int buttonClicks = 0;
};

using Relays = ::testing::Types<game::PointerEventHandler, game::CustomEventHandler, game::InteractionEventHandler>;
TYPED_TEST_SUITE(PointerRelay, Relays);

TYPED_TEST(PointerRelay, HandsEachPointerEventToItsAction)
{
    this->RecordAll();
    ASSERT_TRUE(this->root.Events().Tap("behind/area"));
    // Enter and exit frame the whole tap, and the click comes after the finger is up.
    EXPECT_EQ(this->log, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));

    this->log.clear();
    // 60 px in three moves makes 20 px a move. Once a drag has begun, lifting the finger gives an
    // end and no click, which is why the expected list has none.
    ASSERT_TRUE(this->root.Events().Drag(this->Centre(), this->Centre() + glm::vec2(60.0f, 0.0f), 3));
    std::vector<std::string> drag{"enter", "down"};
    if (TestFixture::kBeginDrag) drag.push_back("begin");
    // Three moves: the one past the threshold begins the drag and is its first drag event.
    drag.insert(drag.end(), {"drag", "drag", "drag", "up", "end", "exit"});
    EXPECT_EQ(this->log, drag);
    EXPECT_EQ(this->buttonClicks, 0);
}

// Assigning an action replaces the one before instead of adding to it, and assigning null empties
// it. In all these states the click must stay with the area and not reach the button.
TYPED_TEST(PointerRelay, EmptyActionsSwallowAndTheLastAssignmentWins)
{
    ASSERT_TRUE(this->root.Events().Tap("behind/area"));
    EXPECT_EQ(this->buttonClicks, 0) << "the area takes the touch even with no action";

    int first = 0;
    int second = 0;
    this->relay->ActionPointerClick = [&](ui::PointerEventData&) { ++first; };
    this->relay->ActionPointerClick = [&](ui::PointerEventData&) { ++second; };
    this->root.Events().Tap("behind/area");
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    this->relay->ActionPointerClick = nullptr;
    this->root.Events().Tap("behind/area");
    EXPECT_EQ(second, 1);
    EXPECT_EQ(this->buttonClicks, 0);
}

TYPED_TEST(PointerRelay, RunsItsUpdateEveryFrameWhileSet)
{
    int frames = 0;
    // A frame with no update set must pass quietly; the frames before and after the three counted
    // ones check this on both sides.
    this->root.Update(0.1f, 0.1f);
    this->relay->update = [&] { ++frames; };
    for (int i = 0; i < 3; ++i) this->root.Update(0.1f, 0.1f);
    this->relay->update = nullptr;
    this->root.Update(0.1f, 0.1f);
    EXPECT_EQ(frames, 3);
}

// Assigning null drops the stored action while its own body is still running, so the relay has to
// keep what it calls alive until the call returns. The second tap then finds no action and the
// count stays at 1.
TYPED_TEST(PointerRelay, AnActionMayReplaceItselfWhileRunning)
{
    int calls = 0;
    this->relay->ActionPointerDown = [this, &calls](ui::PointerEventData&) {
        ++calls;
        this->relay->ActionPointerDown = nullptr;
    };
    this->root.Events().Tap("behind/area");
    this->root.Events().Tap("behind/area");
    EXPECT_EQ(calls, 1);
}

}  // namespace
