// The start-up update's bookkeeping: the length entries by the table of update events, the
// progress and its text on the update form, the size texts, and what a failed update offers.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "game/procedures/BuiltinDataComponent.h"
#include "game/core/GameManager.h"
#include "game/procedures/ProcedureCheckResources.h"
#include "game/procedures/ProcedureMenu.h"
#include "game/procedures/ProcedureUpdateResources.h"
#include "game/frame/ui/UpdateResourceForm.h"
#include "platform/engine/Engine.h"
#include "platform/framework/base/FrameworkHost.h"
#include "platform/framework/procedure/ProcedureComponent.h"
#include "platform/framework/resource/ResourceUpdateChangedEventArgs.h"
#include "platform/framework/resource/ResourceUpdateFailureEventArgs.h"
#include "platform/framework/resource/ResourceUpdateStartEventArgs.h"
#include "platform/framework/resource/ResourceUpdateSuccessEventArgs.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRoot.h"
#include "tests/support/TestGame.h"

namespace {

using game::ProcedureUpdateResources;

// Each row pins one rule of the formatting. The unit changes once 1024 is reached, so 1023 stays
// in bytes. At most two decimals are shown and trailing zeros are dropped: 1280 / 1024 gives 1.25,
// while 1025 / 1024 is about 1.001 and prints as 1. A negative length stays in bytes, and the
// largest 64-bit value, one byte short of 8 EB, rounds up to it.
TEST(UpdateResourcesText, ByteLengthsInTheirUnits)
{
    const struct {
        // The shifts in the table start from a 64-bit value because 5 << 30 and everything above
        // it overflow a 32-bit int.
        std::int64_t bytes;
        const char* text;
    } cases[] = {
        {0, "0 B"},
        {1023, "1023 B"},
        {1024, "1 KB"},
        {1536, "1.5 KB"},
        {1280, "1.25 KB"},
        {1025, "1 KB"},
        {-5, "-5 B"},
        {std::int64_t{1} << 20, "1 MB"},
        {(std::int64_t{5} << 30) / 4, "1.25 GB"},
        {std::int64_t{3} << 40, "3 TB"},
        {std::int64_t{1} << 50, "1 PB"},
        {std::int64_t{1} << 60, "1 EB"},
        {std::numeric_limits<std::int64_t>::max(), "8 EB"},
    };
    for (const auto& c : cases) EXPECT_EQ(ProcedureUpdateResources::GetByteLengthString(c.bytes), c.text) << c.bytes;
}

// The update procedure entered by hand in a game whose resources need no update, so the events
// it hears are only those a test fires.
class UpdateResourcesTest : public ::testing::Test {
protected:
    // Both values are written to the machine before the state change, so they are already there
    // when the procedure is entered. They return in the progress text: 2 is the number after the
    // slash and 3072 is the "3 KB" total.
    UpdateResourcesTest()
    {
        // EXPECT is used because the ASSERT macros return from the function, which a constructor
        // does not allow. A failure here therefore does not stop the lines below.
        EXPECT_TRUE(
            m_Game.StepUntil([this] { return dynamic_cast<game::ProcedureMenu*>(Procedures().CurrentProcedure()); }));
        fw::ProcedureOwner& machine = *Procedures().Machine();
        machine.SetData<int>(game::ProcedureCheckResources::UPDATE_RESOURCE_COUNT, 2);
        machine.SetData<std::int64_t>(game::ProcedureCheckResources::UPDATE_RESOURCE_TOTAL_COMPRESSED_LENGTH, 3072);
        machine.ChangeState<ProcedureUpdateResources>();
        m_Update = Procedures().GetProcedure<ProcedureUpdateResources>();
    }

    fw::ProcedureComponent& Procedures() { return *m_Game.App().Framework().Get<fw::ProcedureComponent>(); }
    game::UpdateResourceForm& Form() { return *game::GameManager::BuiltinData()->UpdateResourceFormTemplate(); }
    // Looks the label up afresh and runs no frame, so it shows what the last handler call wrote.
    std::string Text() { return Form().ProgressObj()->FindChild("Description")->GetComponent<ui::Text>()->GetText(); }
    // The bar moves by a tween, so a frame runs first.
    float Bar()
    {
        // Reading the bar advances the whole game by one frame. The result is a width, not a
        // fraction: 616 is full and 308 is half.
        m_Game.Step();
        return Form().ProgressSlider()->Transform().Size().x;
    }

    void Start(const std::string& name)
    {
        // The handlers are called directly with no sender, so each takes effect before the next
        // line of the test.
        m_Update->OnResourceUpdateStart(nullptr, *fw::ResourceUpdateStartEventArgs::Create(name, "p", "u", 0, 1, 0));
    }
    void Changed(const std::string& name, int length)
    {
        m_Update->OnResourceUpdateChanged(nullptr,
                                          *fw::ResourceUpdateChangedEventArgs::Create(name, "p", "u", length, 4096));
    }
    void Success(const std::string& name, int compressed)
    {
        // 9999 differs from the compressed length on purpose: if the handler stored it, the entry
        // would read "a:9999" instead of "a:2048".
        m_Update->OnResourceUpdateSuccess(
            nullptr, *fw::ResourceUpdateSuccessEventArgs::Create(name, "p", "u", 9999, compressed));
    }
    void Failure(const std::string& name, int retry)
    {
        // The fixed 3 is the retry limit, so a retry of 1 leaves attempts and a retry of 3 is the
        // last.
        m_Update->OnResourceUpdateFailure(nullptr,
                                          *fw::ResourceUpdateFailureEventArgs::Create(name, "u", retry, 3, "broke"));
    }
    // Writes the entries in list order, each followed by a space, so one string comparison checks
    // names, lengths, order and count.
    std::string Entries()
    {
        std::string text;
        for (const auto& entry : m_Update->LengthData()) text += entry.Name + ":" + std::to_string(entry.Length) + " ";
        return text;
    }

    test::TestGame m_Game;
    ProcedureUpdateResources* m_Update = nullptr;
};

// The steps build on each other and cannot be reordered. Progress is the sum of the entry lengths
// over the 3072 total, and the count before the slash is the number of successes.
TEST_F(UpdateResourcesTest, LengthEntriesFollowTheEventTable)
{
    ASSERT_NE(m_Update, nullptr);
    EXPECT_TRUE(Form().GetNode().ActiveInHierarchy());  // shown when the download starts

    Start("a");  // a new entry, no refresh yet
    EXPECT_EQ(Entries(), "a:0 ");
    EXPECT_EQ(Text(), "");
    // 1536 / 3072 is one half, hence 50% and a bar of 616 x 0.5 = 308.
    Changed("a", 1536);
    EXPECT_EQ(Text(), "Downloading 0/2: 1.5 KB of 3 KB (50%), 0 B/s");
    EXPECT_FLOAT_EQ(Bar(), 308.0f);

    Start("a");  // again: its bytes start over, the bar stays
    EXPECT_EQ(Entries(), "a:0 ");
    EXPECT_EQ(Text(), "Downloading 0/2: 0 B of 3 KB (0%), 0 B/s");
    EXPECT_FLOAT_EQ(Bar(), 308.0f);
    EXPECT_TRUE(m_Game.Log().Contains(fw::LogLevel::Warning, "'a'"));

    // Events for a name that was never started add no entry and leave the success count alone.
    // Each of the three handlers logs one warning.
    Changed("ghost", 10);
    Success("ghost", 10);
    Failure("ghost", 1);
    EXPECT_EQ(Entries(), "a:0 ");
    EXPECT_EQ(m_Update->UpdateSuccessCount(), 0);
    EXPECT_EQ(m_Game.Log().Count(fw::LogLevel::Warning, "'ghost'"), 3u);

    Start("b");
    Changed("b", 1024);
    // Success overwrites the 0 left by the restart with the compressed length. With b still in
    // progress the sum is 2048 + 1024 = 3072, so the bar is full although only one of two files is
    // done.
    Success("a", 2048);
    EXPECT_EQ(Entries(), "a:2048 b:1024 ");
    EXPECT_EQ(Text(), "Downloading 1/2: 3 KB of 3 KB (100%), 0 B/s");
    EXPECT_FLOAT_EQ(Bar(), 616.0f);

    // Without b the sum is 2048, and 2048 / 3072 = 0.667 rounds to 67%.
    Failure("b", 1);  // retries left: its bytes leave the progress
    EXPECT_EQ(Entries(), "a:2048 ");
    EXPECT_EQ(Text(), "Downloading 1/2: 2 KB of 3 KB (67%), 0 B/s");

    Start("b");
    Changed("b", 512);
    Failure("b", 3);  // the last attempt: the entry and its bytes stay
    EXPECT_EQ(Entries(), "a:2048 b:512 ");
    EXPECT_TRUE(m_Game.Log().Contains(fw::LogLevel::Error, "'b' failure"));
}

TEST_F(UpdateResourcesTest, FailedUpdateOffersACheckAgainOrQuit)
{
    m_Update->OnUpdateResourcesComplete("", false);
    EXPECT_TRUE(m_Game.Log().Contains(fw::LogLevel::Error, "complete with errors"));
    // The rest of the test taps buttons in this dialog, so it stops here if the dialog is not
    // shown.
    ASSERT_TRUE(Form().DialogObj()->ActiveInHierarchy());
    EXPECT_TRUE(Form().OKButtonObj()->ActiveInHierarchy());
    EXPECT_TRUE(Form().CancelButtonObj()->ActiveInHierarchy());
    m_Game.Step();
    EXPECT_EQ(Procedures().CurrentProcedure(), m_Update);  // it waits for the player

    // A frame runs between the tap and the check, so the change of procedure need not happen
    // inside the tap.
    EXPECT_TRUE(m_Game.App().UIRoot().Events().Tap("UpdateResourceForm/Dialog/OKButton"));
    m_Game.Step();
    EXPECT_NE(dynamic_cast<game::ProcedureCheckResources*>(Procedures().CurrentProcedure()), nullptr);
    EXPECT_FALSE(Form().GetNode().ActiveInHierarchy());
    // With the form hidden, ActiveInHierarchy would be false for the dialog in any case.
    // ActiveSelf shows that the dialog itself was switched off, so it will not reappear when the
    // form is next shown.
    EXPECT_FALSE(Form().DialogObj()->ActiveSelf());
}

TEST_F(UpdateResourcesTest, QuitFromTheFailureDialog)
{
    // The quit request is read straight after the tap, with no frame in between.
    m_Update->OnUpdateResourcesComplete("", false);
    EXPECT_TRUE(m_Game.App().UIRoot().Events().Tap("UpdateResourceForm/Dialog/CancelButton"));
    EXPECT_TRUE(m_Game.App().Engine().QuitRequested());
}

}  // namespace
