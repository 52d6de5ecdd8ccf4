// The sign-in calendar through its buttons over a week in central Europe: what each date pays and
// shows, the got marks and the highlight, the countdown to midnight over the clock changes, and the
// notice the menu gets at the close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/GameManager.h"
#include "game/data/progress/PlayerDataCenter.h"
#include "game/events/FlyCoinEventArgs.h"
#include "game/events/NoticeStateEventArgs.h"
#include "game/models/DataLevel.h"
#include "game/models/DataUISignIn.h"
#include "game/services/AdManager.h"
#include "game/frame/widgets/FormWidgets.h"
#include "game/ui/menu/SignInItem.h"
#include "game/ui/menu/UISignInForm.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/ui/Text.h"
#include "tests/game/models/DailyFixture.h"
#include "tests/game/ui/battle/InLevelFormSupport.h"

namespace {

using game::UIFormId;
using test::FakeClock;

constexpr const char* kClaim = "Panel/ClaimSlot/ClaimButton";
constexpr const char* kAdClaim = "Panel/AdSlot/AdGroup/AdButton";
constexpr const char* kClose = "Panel/CloseButton";
constexpr const char* kCountdown = "Panel/Countdown";

class SignInForm : public ::testing::Test {
protected:
    // The game is built first, at noon on 23 March 2026, because the body below already needs its
    // event component.
    SignInForm() : daily(FakeClock::kCentralEurope, {2026, 3, 23, 12})
    {
        // The ad manager is a singleton that outlives the test, so its setting is remembered here
        // and put back by the destructor.
        m_AdsOff = game::AdManager::Instance().IsAdsOff();
        game::AdManager::Instance().SetAdsOff(true);  // every video pays at once
        fw::EventComponent* events = game::GameManager::Event();
        // Only coins sent with the sign-in key are recorded, so other income cannot disturb the
        // payment checks.
        m_Subscriptions.push_back(
            events->Subscribe<game::FlyCoinEventArgs>([this](const void*, const game::FlyCoinEventArgs& e) {
                if (e.TargetKey() == game::DataUISignIn::FLY_COIN_KEY) paid.push_back(e.Amount());
            }));
        m_Subscriptions.push_back(
            events->Subscribe<game::NoticeStateEventArgs>([this](const void*, const game::NoticeStateEventArgs& e) {
                if (e.Kind() == game::NoticeType::SignInEnum) notices.push_back(e.Show());
            }));
    }
    // The handlers capture this, so they are removed here, while the game and its event component
    // still exist.
    ~SignInForm() override
    {
        game::AdManager::Instance().SetAdsOff(m_AdsOff);
        for (auto id : m_Subscriptions) game::GameManager::Event()->Unsubscribe(id);
    }

    static game::UISignInForm* Form() { return battle_test::OpenForm<game::UISignInForm>(UIFormId::UISignInForm); }
    // An ASSERT that fails in here leaves only this function; the test goes on, so its later uses
    // of Form() rely on the form having opened.
    void Open()
    {
        game::UIExtension::OpenUIForm(game::GameManager::UI(), UIFormId::UISignInForm);
        ASSERT_TRUE(daily.game.StepUntil([] { return Form() != nullptr; }));
        daily.game.Step(30);  // past the fade-in, which takes no touch
    }
    bool Tap(const char* path)
    {
        // Whether the tap hit is kept from before the steps, since the frames that follow may
        // change or close the form.
        const bool hit = battle_test::TapWidget(daily.game, UIFormId::UISignInForm, path);
        daily.game.Step(2);
        return hit;
    }
    static bool Shown(const char* path)
    {
        return game::FormWidgets::IsShownByMoving(battle_test::FormWidget(UIFormId::UISignInForm, path));
    }
    static std::string Countdown()
    {
        // A missing node gives an empty text, which matches none of the expected times and so
        // fails the comparison.
        const ui::Node* node = battle_test::FormWidget(UIFormId::UISignInForm, kCountdown);
        return node != nullptr ? node->GetComponent<ui::Text>()->GetText() : std::string();
    }
    // The cell the highlight sits in, 1 to 7; 0 when it sits in none.
    static int HighlightedDay()
    {
        // The highlight moves by changing its parent, so the cell that has it as a child is the
        // marked one. The index counts from 0 and the result from 1, which leaves 0 free for no
        // cell or no form.
        game::UISignInForm* form = Form();
        for (int i = 0; form != nullptr && i < game::UISignInForm::DAY_COUNT; ++i) {
            const ui::Node* rect = form->DayCell(i)->CellRect();
            if (rect->Find("TodayHighlight") != nullptr) return i + 1;
        }
        return 0;
    }
    static std::vector<bool> GotMarks()
    {
        std::vector<bool> marks;
        for (int i = 0; i < game::UISignInForm::DAY_COUNT; ++i) {
            const game::SignInItem* cell = Form()->DayCell(i);
            // A day counts as got only when the cell's state and its visible mark agree. The form
            // has to be open, as it is used without a check.
            marks.push_back(cell->IsGot() && game::FormWidgets::IsShownByMoving(cell->GetNode().Find("Got")));
        }
        return marks;
    }

    test::DailyGame daily;
    std::vector<double> paid;
    std::vector<bool> notices;

private:
    bool m_AdsOff = false;
    std::vector<fw::SubscriptionId> m_Subscriptions;
};

TEST_F(SignInForm, AWeekOfClaimsByDate)
{
    ASSERT_TRUE(daily.inMenu);
    daily.Store().SetCurLevel(3);
    // The expected payments below rest on this base reward, so a changed level table fails here
    // first with a clear cause.
    ASSERT_DOUBLE_EQ(daily.Get<game::DataLevel>().GetCurLevelTotalReward(), 150.0);
    enum class Claim { Plain, ByAd, None };
    struct Row {
        int month, day;
        Claim claim;
        int highlightBefore;  // the cell to claim at the open
        double pays;          // nothing when 0
        int gotAfter;         // got marks after the claim
    };
    // The 25th is left unclaimed: cell 3 is still highlighted on the 26th, so a missed day neither
    // resets nor skips the row. After cell 7 on the 30th, the 31st starts again at cell 1 with a
    // single mark. The 29th is also the day the clocks go forward.
    const Row rows[] = {
        {3, 23, Claim::Plain, 1, 150.0, 1}, {3, 24, Claim::ByAd, 2, 450.0, 2},  {3, 25, Claim::None, 3, 0.0, 2},
        {3, 26, Claim::Plain, 3, 300.0, 3}, {3, 27, Claim::Plain, 4, 300.0, 4}, {3, 28, Claim::Plain, 5, 450.0, 5},
        {3, 29, Claim::Plain, 6, 450.0, 6}, {3, 30, Claim::Plain, 7, 750.0, 7}, {3, 31, Claim::Plain, 1, 150.0, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.month) + "-" + std::to_string(row.day));
        // The date is changed while the form is closed, so each row tests what the form works out
        // on opening.
        daily.clock.SetLocal(2026, row.month, row.day, 12);
        // Both records start empty for each date, so the counts below belong to this row alone.
        paid.clear();
        notices.clear();
        Open();
        EXPECT_TRUE(Shown(kClaim));
        EXPECT_TRUE(Shown("Panel/AdSlot/AdGroup"));
        EXPECT_FALSE(Shown("Panel/ClaimedSlot/Claimed"));
        EXPECT_EQ(HighlightedDay(), row.highlightBefore);
        if (row.claim != Claim::None) {
            ASSERT_TRUE(Tap(row.claim == Claim::Plain ? kClaim : kAdClaim));
            EXPECT_FALSE(Shown(kClaim));
            EXPECT_FALSE(Shown("Panel/AdSlot/AdGroup"));
            EXPECT_TRUE(Shown("Panel/ClaimedSlot/Claimed"));
            EXPECT_FALSE(Shown("Panel/TodayHighlight")) << "hidden where it stands";
            // A second claim on the same date: the buttons are out of reach and the model refuses.
            EXPECT_FALSE(Tap(kClaim));
            // Calls the handlers directly, past the hidden buttons. The single payment checked
            // below shows that neither call paid again.
            Form()->OnClaimClick();
            Form()->OnAdClaimClick();
            daily.game.Step(2);
        }
        if (row.pays > 0.0) {
            ASSERT_EQ(paid.size(), 1u);
            EXPECT_DOUBLE_EQ(paid[0], row.pays);
        } else {
            EXPECT_TRUE(paid.empty());
        }
        std::vector<bool> expected(7, false);
        // The marks always fill from the first cell: 3 means cells 1 to 3 are got and 4 to 7 are
        // not.
        for (int d = 0; d < row.gotAfter; ++d) expected[static_cast<std::size_t>(d)] = true;
        EXPECT_EQ(GotMarks(), expected);
        ASSERT_TRUE(Tap(kClose));
        EXPECT_EQ(Form(), nullptr);
        ASSERT_FALSE(notices.empty());
        // Only the last notice counts, as earlier ones may have been sent while the form was open.
        // It is true on the unclaimed 25th and false after a claim.
        EXPECT_EQ(notices.back(), row.claim == Claim::None) << "the dot shows while today is open";
    }
}

TEST_F(SignInForm, AClaimInTheFutureCountsAsSigned)
{
    Open();
    ASSERT_TRUE(Tap(kClaim));
    ASSERT_TRUE(Tap(kClose));
    daily.clock.SetLocal(2026, 3, 20, 12);  // the clock set back three days
    // Forgets the payment of the 23rd, so anything recorded from here on would be a second one.
    paid.clear();
    Open();
    EXPECT_FALSE(Shown(kClaim));
    EXPECT_TRUE(Shown("Panel/ClaimedSlot/Claimed"));
    Form()->OnClaimClick();
    daily.game.Step(2);
    EXPECT_TRUE(paid.empty());
}

// Real seconds to the next local midnight, over both clock changes, redrawn each second.
TEST_F(SignInForm, CountdownToMidnight)
{
    struct Row {
        int month, day, hour;
        const char* reads;
    };
    // On 29 March one hour has passed at 01:00 and the day has 23, which leaves 22. On 25 October
    // the day has 25, which leaves 24, and the text must show 24 and not wrap to 00. The ordinary
    // day has 12 left at noon.
    const Row rows[] = {{3, 29, 1, "22:00:00"}, {10, 25, 1, "24:00:00"}, {3, 23, 12, "12:00:00"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.reads);
        daily.clock.SetLocal(2026, row.month, row.day, row.hour);
        Open();
        EXPECT_EQ(Countdown(), row.reads);
        // The clock and the frames advance separately: the clock changes what the countdown should
        // read, and the frames let the form redraw it. The check asks only that the text has
        // changed.
        daily.clock.Advance(std::chrono::seconds{5});
        daily.game.Step(66);  // just over a second of frames
        EXPECT_NE(Countdown(), row.reads) << "redrawn after a second";
        // Closed so that the next row opens the form anew under its own date.
        ASSERT_TRUE(Tap(kClose));
    }
}

}  // namespace
