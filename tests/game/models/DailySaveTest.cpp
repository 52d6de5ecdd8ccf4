/*
 * Runs a table of cases, one per daily feature, through the same path: start a game, change the
 * feature's data, restart, check the data. Each row holds two callbacks that reach the managers
 * through the game they are given, so the loop at the end knows nothing of the features. A row
 * gets a game of its own, so no change leaks into the next row. Besides the row's own check, the
 * loop compares the stored day start with the one read before the restart.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/models/DataUIAddCoin.h"
#include "game/models/DataUIAirdrop.h"
#include "game/models/DataUIClockUpdateTask.h"
#include "game/models/DataUIGuidance.h"
#include "game/models/DataUIOnlineBox.h"
#include "game/models/DataUIRemark.h"
#include "game/models/DataUITask.h"
#include "tests/game/models/DailyFixture.h"

namespace {

// What each daily feature keeps across a save, a quit and a restart on the same data.
TEST(DailySave, EachFeatureSurvivesAQuitAndARestart)
{
    using Step = std::function<void(test::DailyGame&)>;
    using Check = std::function<void(test::DailyGame&)>;
    const struct {
        const char* name;
        Step change;
        Check check;
    } cases[] = {
        {"login task steps and a finished task",
         [](test::DailyGame& d) {
             // The level has to be set before the counting, because below level 4 the task events
             // are ignored.
             d.Store().SetCurLevel(5);
             d.Get<game::DataUITask>().SetAssignmentCount(game::TaskType::LoginTask);
             d.Get<game::DataUITask>().SetAssignmentCount(game::TaskType::KillFoeTask1);
         },
         [](test::DailyGame& d) {
             // The restart's menu entry counts a login again, but the login task is finished already.
             EXPECT_TRUE(d.Get<game::DataUITask>().IsFinishAssignment(1));
             // The restart counts a login but no kill, so the single kill from before the quit
             // must still read 1.
             EXPECT_EQ(d.Get<game::DataUITask>().AssignmentProgress(game::TaskType::KillFoeTask1), 1);
         }},
        {"a waiting box with its countdown",
         [](test::DailyGame& d) {
             d.Get<game::DataUIOnlineBox>().LineBoxInfoList().push_back({2, 1, 640, "1|4", "1|6~10"});
         },
         [](test::DailyGame& d) {
             const auto& boxes = d.Get<game::DataUIOnlineBox>().LineBoxInfoList();
             // An ASSERT in a lambda leaves only the lambda. It keeps boxes[0] from being read on
             // an empty list, and the day start is still compared afterwards.
             ASSERT_EQ(boxes.size(), 1u);
             EXPECT_EQ(boxes[0].BoxId, 2);
             EXPECT_EQ(boxes[0].RemainSeconds, 640) << "nothing is taken off while the game is closed";
             EXPECT_EQ(boxes[0].AdReward, "1|6~10");
         }},
        {"the airdrop step",
         [](test::DailyGame& d) {
             d.Get<game::DataUIAirdrop>().TimerOutUAV();
             d.Get<game::DataUIAirdrop>().ClaimUAV();
         },
         [](test::DailyGame& d) { EXPECT_EQ(d.Get<game::DataUIAirdrop>().CurUAVAdsId(), 1); }},
        {"the tutorial stage and finished flag",
         [](test::DailyGame& d) { d.Get<game::DataUIGuidance>().SetLeadStage(game::LeadStage::Finish); },
         [](test::DailyGame& d) {
             EXPECT_EQ(d.Get<game::DataUIGuidance>().GetLeadStage(), game::LeadStage::Finish);
             // The flag has no setter call in this case: setting the stage to Finish must raise it
             // as well.
             EXPECT_TRUE(d.Get<game::DataUIGuidance>().GetIsFinishLead());
         }},
        {"the rating flag", [](test::DailyGame& d) { d.Get<game::DataUIRemark>().SetHasRemark(); },
         [](test::DailyGame& d) { EXPECT_EQ(d.Get<game::DataUIRemark>().Remarked(), 1); }},
        {"the claim count",
         [](test::DailyGame& d) {
             // Counted twice, so that a kept number (2) can be told from a mere yes/no flag (1).
             d.Get<game::DataUIAddCoin>().SetCurShowAdsCount();
             d.Get<game::DataUIAddCoin>().SetCurShowAdsCount();
         },
         [](test::DailyGame& d) { EXPECT_EQ(d.Get<game::DataUIAddCoin>().CurShowAdsCount(), 2); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::DailyGame daily;
        ASSERT_TRUE(daily.inMenu);
        // Must be read before the restart, since it is the value that the store's text is compared
        // with.
        const std::int64_t dayStart = daily.Get<game::DataUIClockUpdateTask>().UpdateTime();
        c.change(daily);
        // From 12:00 to 18:00 on one date no 05:00 is crossed, so the daily data stays in its own
        // day.
        daily.RestartAt({2026, 1, 10, 18});
        ASSERT_TRUE(daily.inMenu);
        c.check(daily);
        // Read back, not worked out again: a restart on the same day would find the same 05:00.
        EXPECT_EQ(daily.Store().GetUpdateTime(), std::to_string(dayStart)) << "the day start";
    }
}

}  // namespace
