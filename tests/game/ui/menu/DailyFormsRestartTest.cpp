// What each daily form shows after a claim, a quit and a start on the same data, and a quit right
// after a claim keeping the claim and its coins together.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "game/core/GameManager.h"
#include "game/core/GameUtility.h"
#include "game/data/progress/PlayerDataCenter.h"
#include "game/frame/ui/UIExtension.h"
#include "game/models/DataUIAddCoin.h"
#include "game/models/DataUIAirdrop.h"
#include "game/models/DataUIOnlineBox.h"
#include "game/models/DataUISignIn.h"
#include "game/models/DataUITask.h"
#include "game/models/TaskType.h"
#include "game/services/AdManager.h"
#include "game/frame/widgets/FormWidgets.h"
#include "game/ui/menu/UIGetCoinForm.h"
#include "game/ui/menu/UIOnlineBoxForm.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"
#include "tests/game/models/DailyFixture.h"
#include "tests/game/ui/battle/InLevelFormSupport.h"

namespace {

using game::UIFormId;

// Plays each daily form through a claim, a quit one frame later and a second start on the same
// data. The helper class boots the daily game to a menu free of pop-ups, opens and taps forms, and
// reads widgets and coins; the table gives each case a level, a claim step and a check step. The
// loop compares the coins before the claim, after it and after the restart, then lets the check
// look at the reopened form. Videos are switched off throughout, so a tap on a video button pays
// without one being played.
class Restarted {
public:
    Restarted()
    {
        // AdManager is a singleton that outlives the case, so its setting is remembered here and
        // put back by the destructor.
        m_AdsOff = game::AdManager::Instance().IsAdsOff();
        game::AdManager::Instance().SetAdsOff(true);  // every video pays at once
    }
    ~Restarted() { game::AdManager::Instance().SetAdsOff(m_AdsOff); }

    // A start on the same data, past the menu's pop-ups, which are put away.
    void Start()
    {
        daily.Restart();
        // A failed ASSERT leaves only this helper, not the test that called it; the same goes for
        // Open and Tap.
        ASSERT_TRUE(daily.inMenu);
        game::AdManager::Instance().SetAdsOff(true);  // the start set it from the launch
        daily.game.Step(90);
        for (UIFormId id : {UIFormId::UISignInForm, UIFormId::UIOnlineBoxForm, UIFormId::UITaskForm})
            if (game::UIExtension::HasUIForm(game::GameManager::UI(), id, {}))
                game::UIExtension::CloseUIForm(game::GameManager::UI(), id);
        daily.game.Step(2);
    }
    void Open(UIFormId id, std::any data = {})
    {
        game::UIExtension::OpenUIForm(game::GameManager::UI(), id, std::move(data));
        ASSERT_TRUE(daily.game.StepUntil(
            [id] { return game::UIExtension::GetUGuiForm(game::GameManager::UI(), id) != nullptr; }));
        // A tap sent sooner would be lost, and the case would fail later at a check that has
        // nothing to do with it.
        daily.game.Step(30);  // past the fade-in, which takes no touch
    }
    void Tap(UIFormId id, const char* path) { ASSERT_TRUE(battle_test::TapWidget(daily.game, id, path)) << path; }
    static const ui::Node* Widget(UIFormId id, const char* path) { return battle_test::FormWidget(id, path); }
    static bool Active(UIFormId id, const char* path)
    {
        // A path that finds no widget reads as inactive, so a false result alone does not prove
        // that the widget exists.
        return Widget(id, path) != nullptr && Widget(id, path)->ActiveInHierarchy();
    }
    // Asks FormWidgets rather than the active flag; the sign-in case needs this for its claim
    // button and its claimed mark.
    static bool Shown(UIFormId id, const char* path) { return game::FormWidgets::IsShownByMoving(Widget(id, path)); }
    static std::string TextOf(UIFormId id, const char* path)
    {
        // The path must name an existing widget that carries a Text, since neither is checked
        // before use.
        return Widget(id, path)->GetComponent<ui::Text>()->GetText();
    }
    float Coins() { return daily.Store().GetCoin(); }

    test::DailyGame daily;

private:
    bool m_AdsOff = false;
};

TEST(DailyFormsRestart, EachFormShowsTheSameAndAClaimKeepsItsCoins)
{
    using Step = std::function<void(Restarted&)>;
    const struct {
        const char* name;
        int level;
        // False for the box case alone, where giving up the offer leaves a box waiting; it turns
        // off only the check that coins grew.
        bool pays;
        Step claim;  // through the form; the quit follows in the next frame
        Step check;  // after the start, through the form
    } cases[] = {
        {"sign-in claimed today", 3, true,
         [](Restarted& r) {
             r.Open(UIFormId::UISignInForm);
             r.Tap(UIFormId::UISignInForm, "Panel/ClaimSlot/ClaimButton");
         },
         [](Restarted& r) {
             r.Open(UIFormId::UISignInForm);
             EXPECT_FALSE(Restarted::Shown(UIFormId::UISignInForm, "Panel/ClaimSlot/ClaimButton"));
             EXPECT_TRUE(Restarted::Shown(UIFormId::UISignInForm, "Panel/ClaimedSlot/Claimed"));
             EXPECT_EQ(r.daily.Get<game::DataUISignIn>().GetSignInDays(), 1);
         }},
        {"a claimed and a finished task", 4, true,
         [](Restarted& r) {
             r.daily.Get<game::DataUITask>().FinishAssignmentStatus(static_cast<int>(game::TaskType::KillFoeTask1));
             r.Open(UIFormId::UITaskForm);
             r.Tap(UIFormId::UITaskForm, "Panel/Rows/Task1/Buttons/ClaimButton");
             // The award panel's intro has to run before its close button can be tapped, and that
             // second tap is what takes the award.
             r.daily.game.Step(4 * 60);
             r.Tap(UIFormId::UITaskForm, "AwardPanel/Box/Buttons/CloseAwardButton");
         },
         [](Restarted& r) {
             r.Open(UIFormId::UITaskForm);
             EXPECT_TRUE(Restarted::Active(UIFormId::UITaskForm, "Panel/Rows/Task1/Received"));
             EXPECT_FALSE(Restarted::Active(UIFormId::UITaskForm, "Panel/Rows/Task1/Buttons"));
             // Row 1 was claimed and row 2 was not, so one restart covers both a received row and
             // a row still open to claim.
             EXPECT_TRUE(Restarted::Active(UIFormId::UITaskForm, "Panel/Rows/Task2/Buttons/ClaimButton"));
         }},
        {"a waiting box and its seconds", 6, false,
         [](Restarted& r) {
             r.daily.Get<game::DataUIOnlineBox>().SetTempOnlineBoxType(game::DataUIOnlineBox::ONLINE_BOX_TYPE_NORMAL);
             // Scripted before the form opens, so the outcome does not hang on a random draw.
             r.daily.Get<game::DataUIOnlineBox>().Random().Script({0.0f});
             r.Open(UIFormId::UIOnlineBoxForm, std::any(game::UIOnlineBoxForm::MODE_OFFER));
             r.Tap(UIFormId::UIOnlineBoxForm, "Panel/GiveUpSlot/GiveUpGroup/GiveUpButton");
         },
         [](Restarted& r) {
             const auto& boxes = r.daily.Get<game::DataUIOnlineBox>().LineBoxInfoList();
             // Stops this step on an empty list, as boxes[0] is read right below.
             ASSERT_EQ(boxes.size(), 1u);
             // The menu counts the seconds it is open, nothing while the game is closed.
             EXPECT_GE(boxes[0].RemainSeconds, 295);
             r.Open(UIFormId::UIOnlineBoxForm, std::any(game::UIOnlineBoxForm::MODE_WAITING));
             // The menu's own countdown may take a second off while the form opens.
             const std::string shown =
                 Restarted::TextOf(UIFormId::UIOnlineBoxForm, "Panel/OpenTimeSlot/OpenTimeGroup/Countdown");
             // If the label was drawn at 298 seconds and the model has since dropped to 297, the
             // second comparison, 297 + 1, still matches.
             EXPECT_TRUE(shown == game::GameUtility::FormatMinSec(boxes[0].RemainSeconds) ||
                         shown == game::GameUtility::FormatMinSec(boxes[0].RemainSeconds + 1))
                 << shown;
         }},
        {"the airdrop step", 5, true,
         [](Restarted& r) {
             r.daily.Get<game::DataUIAirdrop>().TimerOutUAV();
             r.Open(UIFormId::UIAirDropForm);
             r.Tap(UIFormId::UIAirDropForm, "Panel/Buttons/LoneClaim");
         },
         [](Restarted& r) {
             // The second step always offers the video.
             r.daily.Get<game::DataUIAirdrop>().TimerOutUAV();
             r.Open(UIFormId::UIAirDropForm);
             // The claim before the quit moved the airdrop on a step. Had the restart lost that,
             // the form would be back at the first step with its lone claim button.
             EXPECT_TRUE(Restarted::Active(UIFormId::UIAirDropForm, "Panel/Buttons/AdButton"));
             EXPECT_FALSE(Restarted::Active(UIFormId::UIAirDropForm, "Panel/Buttons/LoneClaim"));
         }},
        {"today's claims of coins for a video", 7, true,
         [](Restarted& r) {
             r.Open(UIFormId::UIGetCoinForm);
             r.Tap(UIFormId::UIGetCoinForm, "Panel/AdPart/AdButton");
         },
         [](Restarted& r) {
             EXPECT_EQ(r.daily.Get<game::DataUIAddCoin>().CurShowAdsCount(), 1);
             r.Open(UIFormId::UIGetCoinForm);
             EXPECT_EQ(Restarted::TextOf(UIFormId::UIGetCoinForm, "Panel/RewardMarker/Bubble/CoinText"), "300");
             // One claim is on record, so the first mark is lit and the second is not.
             EXPECT_TRUE(Restarted::Active(UIFormId::UIGetCoinForm, "Panel/Progress/Step1"));
             EXPECT_FALSE(Restarted::Active(UIFormId::UIGetCoinForm, "Panel/Progress/Step2"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restarted r;
        // Set before the start, so that the menu is entered with the level the case needs.
        r.daily.Store().SetCurLevel(c.level);
        r.Start();
        // Read after the first start, so nothing that start may have credited counts as the
        // claim's pay.
        const float before = r.Coins();
        c.claim(r);
        // The payout is fired; the quit comes in the next frame.
        r.daily.game.Step(1);
        // Only one frame has passed since the claim step, so coins credited at the end of a longer
        // animation would be missing here and fail the check below.
        const float after = r.Coins();
        r.Start();
        if (c.pays) {
            EXPECT_GT(after, before) << "the claim's coins are credited as it is fired";
        }
        // Equality works both ways: the restart may neither lose the coins nor pay them again. It
        // holds for the case that pays nothing too.
        EXPECT_FLOAT_EQ(r.Coins(), after) << "the claim and its coins kept together";
        c.check(r);
    }
}

}  // namespace
