/*
 * Checks the models behind the main menu: the queue of pop-ups after a level, the guidance state
 * and the notice marks. Each test starts its own DailyGame, requires that it reached the menu, and
 * then sets the stored progress and calls the models directly. Frames are stepped only where a
 * form or a timer needs them. The bridge backend and the switch lookup outlive a single game, so
 * the test that installs them also removes them.
 */
#include <gtest/gtest.h>

#include <map>

#include "game/events/NoticeStateEventArgs.h"
#include "game/core/GameManager.h"
#include "game/frame/ui/UIExtension.h"
#include "game/models/DataLevel.h"
#include "game/models/DataUIGuidance.h"
#include "game/models/DataUINotice.h"
#include "game/models/DataUIOnlineBox.h"
#include "game/models/DataUIPop.h"
#include "game/models/DataUIRemark.h"
#include "game/models/DataUISignIn.h"
#include "game/services/RemoteSwitches.h"
#include "platform/android/Bridge.h"
#include "platform/android/SimulatedBackend.h"
#include "platform/framework/events/EventComponent.h"
#include "tests/game/models/DailyFixture.h"

namespace {

using game::PopType;

// Read from the switch's default text, so the tests follow that value when it changes; std::stoi
// throws if the text does not begin with a number.
int RatingLevel() { return std::stoi(std::string(game::RemoteSwitches::RATING_LEVEL_DEFAULT)); }

// After a level the first match is queued: the sign-in, else the rating, else a box, and the box
// draw runs only when neither of the others applies.
TEST(MenuPops, SignInBeforeRatingBeforeBox)
{
    test::DailyGame daily;
    ASSERT_TRUE(daily.inMenu);
    auto& pops = daily.Get<game::DataUIPop>();
    auto& boxes = daily.Get<game::DataUIOnlineBox>();
    daily.Store().SetCurLevel(RatingLevel() + 10);
    daily.Get<game::DataLevel>().AddBattleResultTimes(true);  // an odd streak: a box could be offered

    // Sign-in, rating and box are all due here, yet one check queues a single pop-up, the first
    // that applies.
    pops.CheckAndAddPopObjLevelPop();
    ASSERT_EQ(pops.PopQueue().size(), 1u);
    EXPECT_EQ(pops.PopFirstObjPop(), PopType::Login_CheckIn_Type) << "even with the rating and a box due";

    // Doing the sign-in takes it out of the running, so the rating comes next.
    ASSERT_EQ(daily.Get<game::DataUISignIn>().SigninSignIn(1, {}), 1);
    // Draws that would grant a box. The rating check must leave them unused, and they then serve
    // the third check, where the box is offered.
    boxes.Random().Script({0.0f, 0.0f});
    pops.CheckAndAddPopObjLevelPop();
    EXPECT_EQ(pops.PopFirstObjPop(), PopType::Battle_Comment_Type);
    EXPECT_EQ(boxes.TempOnlineBoxType(), 0) << "no box draw was made";

    daily.Get<game::DataUIRemark>().SetHasRemark();
    pops.CheckAndAddPopObjLevelPop();
    EXPECT_EQ(pops.PopFirstObjPop(), PopType::Battle_BoxBonus_Type);
    // An empty queue answers Null.
    EXPECT_EQ(pops.PopFirstObjPop(), PopType::Null);
}

TEST(MenuPops, ABoxPopWithoutAnOfferOpensNothingAndTheReviewSwitchAsksTheStore)
{
    test::DailyGame daily;
    ASSERT_TRUE(daily.inMenu);
    auto& pops = daily.Get<game::DataUIPop>();
    auto backend = std::make_shared<android::SimulatedBackend>();
    android::Bridge::Install(backend);
    // Type 0 means that no box is on offer.
    daily.Get<game::DataUIOnlineBox>().SetTempOnlineBoxType(0);
    pops.ShowPopViewByType(PopType::Battle_BoxBonus_Type);
    // Gives the UI frames in which a form would open, so its absence means something.
    daily.game.Step(2);
    EXPECT_FALSE(game::UIExtension::HasUIForm(game::GameManager::UI(), game::UIFormId::UIOnlineBoxForm));

    // Overrides the pop view switch alone; every other key keeps its fallback.
    game::RemoteSwitches::Instance().SetConfigLookup([](std::string_view key, std::string_view fallback) {
        return key == game::RemoteSwitches::POP_VIEW_SWITCH_KEY ? std::string("1") : std::string(fallback);
    });
    pops.ShowPopViewByType(PopType::Battle_Comment_Type);
    // Cleared right after the call, before the expectation, because the switches are a shared
    // instance.
    game::RemoteSwitches::Instance().SetConfigLookup(nullptr);
    EXPECT_EQ(backend->Log().Count("requestReview"), 1u);
    android::Bridge::Install(nullptr);
}

TEST(Guidance, PastLevelOneCountsAsFinishedAndFinishSetsTheFlag)
{
    test::DailyGame daily;
    ASSERT_TRUE(daily.inMenu);
    auto& guidance = daily.Get<game::DataUIGuidance>();
    EXPECT_EQ(guidance.GetLeadStage(), game::LeadStage::FirstEnterBattle) << "the stored default";
    EXPECT_FALSE(guidance.GetIsFinishLead());
    // The level alone decides here: the stage is still the stored default.
    daily.Store().SetCurLevel(2);
    EXPECT_TRUE(guidance.GetIsFinishLead()) << "level 2 with the flag still false";
    // Back on level 1 the stage decides again, and DragShoot is not yet the end.
    daily.Store().SetCurLevel(1);
    guidance.SetLeadStage(game::LeadStage::DragShoot);
    EXPECT_FALSE(guidance.GetIsFinishLead());
    guidance.SetLeadStage(game::LeadStage::Finish);
    EXPECT_TRUE(guidance.GetIsFinishLead());
}

TEST(Notices, EveryCheckBroadcastsAllMarksOnceTheFirstSecondAndThenEveryThree)
{
    test::DailyGame daily;
    ASSERT_TRUE(daily.inMenu);
    auto& notice = daily.Get<game::DataUINotice>();
    std::map<game::NoticeType, int> fired;
    const auto token = game::GameManager::Event()->Subscribe<game::NoticeStateEventArgs>(
        [&](const void*, const game::NoticeStateEventArgs& e) { ++fired[e.Kind()]; });
    // The wait is 1 s before the first check and 3 s after it, which the 62 frames below are
    // enough to show.
    EXPECT_FLOAT_EQ(notice.GetNoticeTime(), 1.0f);
    daily.game.Step(62);
    EXPECT_FLOAT_EQ(notice.GetNoticeTime(), 3.0f);
    // The map is keyed by kind, so this counts five different marks and not five events; marks
    // that are off are sent too.
    EXPECT_EQ(fired.size(), 5u);
    EXPECT_TRUE(notice.IsNoticeOn(game::NoticeType::SignInEnum)) << "today's sign-in is not done";
    ASSERT_EQ(daily.Get<game::DataUISignIn>().SigninSignIn(1, {}), 1);
    // Checks at once instead of waiting out the three seconds.
    notice.InspectShowNotice();
    EXPECT_FALSE(notice.IsNoticeOn(game::NoticeType::SignInEnum));
    // The handler writes to the local map, which is destroyed before the game is, so the
    // subscription must end here.
    game::GameManager::Event()->Unsubscribe(token);
}

}  // namespace
