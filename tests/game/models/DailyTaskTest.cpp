/*
 * Tests the daily tasks: when an event counts, when a task finishes or is taken, how the last
 * mission follows the others, and how records are saved and read back. Most tests start a whole
 * game at level 5, send task events through the manager and read the records from its list.
 * Analytics events are caught by a sender that is swapped in for the length of a scope. The gold
 * and text tests need no game, and the test of the seconds to 05:00 needs only a fake clock.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/events/ShowTipEventArgs.h"
#include "game/core/GameManager.h"
#include "game/models/DataUITask.h"
#include "game/models/TaskRecord.h"
#include "game/services/AnalyticsEvents.h"
#include "platform/framework/events/EventComponent.h"
#include "tests/game/models/DailyFixture.h"

namespace {

using game::TaskRecord;
using game::TaskType;
using test::FakeClock;

// The analytics events sent while it lives.
struct SentEvents {
    // Swaps in a sender that appends to this object's list. The lambda keeps `this`, so the object
    // has to stay where it was made until the destructor puts the previous sender back.
    SentEvents()
    {
        previous = game::AnalyticsEvents::Instance().SetEventSender(
            [this](const std::string& name, const std::vector<std::string>&, const std::vector<std::string>& values) {
                // The event's own first field comes after the ten common ones.
                names.push_back(name + (values.size() <= 10 ? "" : " " + values[10]));
            });
    }
    ~SentEvents() { game::AnalyticsEvents::Instance().SetEventSender(previous); }
    // Counts exact matches of the event name, a space and its first own field, as in "task_succeed
    // 2". An event with no field of its own is listed by its name alone.
    int Count(const std::string& entry) const
    {
        return static_cast<int>(std::count(names.begin(), names.end(), entry));
    }
    std::vector<std::string> names;
    game::AnalyticsEvents::EventSender previous;
};

struct TaskGame : test::DailyGame {
    TaskGame()
    {
        Store().SetCurLevel(5);  // tasks count from level 4 on
    }
    game::DataUITask& Tasks() { return Get<game::DataUITask>(); }
    // Returns a reference into the manager's own list, so a test sees later changes through it and
    // can also set fields by hand. A type without a record throws, which fails the test instead of
    // handing back a dangling reference.
    TaskRecord& Record(TaskType type)
    {
        for (TaskRecord& record : Tasks().GetAssignmentInfoList())
            if (record.TaskId == static_cast<int>(type)) return record;
        throw std::logic_error("no record");
    }
};

TEST(DailyTasks, BelowTheTaskLevelNothingCounts)
{
    TaskGame daily;
    ASSERT_TRUE(daily.inMenu);
    // Replaces the level 5 set by the constructor with 3, the last level at which nothing counts.
    daily.Store().SetCurLevel(3);
    daily.Tasks().SetAssignmentCount(TaskType::KillFoeTask1);
    EXPECT_EQ(daily.Record(TaskType::KillFoeTask1).Progress, 0);
}

TEST(DailyTasks, TheTenthKillFinishesTheTaskOnceWithItsTipInTheMenu)
{
    TaskGame daily;
    ASSERT_TRUE(daily.inMenu);
    // Made once the menu is reached, so the list holds only what the steps below send.
    SentEvents sent;
    int tips = 0;
    const auto token = game::GameManager::Event()->Subscribe<game::ShowTipEventArgs>(
        [&](const void*, const game::ShowTipEventArgs& e) {
            ++tips;
            EXPECT_FLOAT_EQ(e.Duration(), 2.0f);
            EXPECT_FLOAT_EQ(e.PositionY(), 185.0f);
        });
    TaskRecord& kills = daily.Record(TaskType::KillFoeTask1);
    // The nine and ten kills below rest on this target, so another value in the table stops the
    // test here.
    ASSERT_EQ(kills.Target, 10);
    for (int kill = 1; kill <= 9; ++kill) daily.Tasks().SetAssignmentCount(TaskType::KillFoeTask1);
    EXPECT_EQ(kills.State, TaskRecord::RUNNING);
    daily.Tasks().SetAssignmentCount(TaskType::KillFoeTask1);
    EXPECT_EQ(kills.State, TaskRecord::FINISHED);
    // The eleventh kill: progress must stay at 10, and no second event or tip may follow.
    daily.Tasks().SetAssignmentCount(TaskType::KillFoeTask1);
    EXPECT_EQ(kills.Progress, 10) << "a finished task counts nothing more";
    EXPECT_EQ(sent.Count("task_succeed 2"), 1);
    // One finished task is one step for the last mission.
    EXPECT_EQ(daily.Record(TaskType::FinishAllTask).Progress, 1);
    EXPECT_EQ(kills.TipShown, 1);
    // The tip is looked for only after the game has been stepped, with the menu running.
    daily.game.Step(2);
    EXPECT_EQ(tips, 1);
    // The handler refers to the local `tips`, so it is taken off while that variable still exists.
    game::GameManager::Event()->Unsubscribe(token);
}

// The last mission is finished when every other task is finished or taken, even below its own
// target; once finished or taken it is never set back, so its reward is not offered twice.
TEST(DailyTasks, TheLastMissionFinishesWithTheOthersAndOnlyOnce)
{
    TaskGame daily;
    ASSERT_TRUE(daily.inMenu);
    SentEvents sent;
    TaskRecord& last = daily.Record(TaskType::FinishAllTask);
    last.Target = 100;  // so only the others can finish it
    // Puts each of the five other tasks one short of its target, so a single event finishes any of
    // them.
    for (TaskRecord& record : daily.Tasks().GetAssignmentInfoList()) {
        if (record.LastMission == 1) continue;
        record.Progress = record.Target - 1;
    }
    daily.Tasks().SetAssignmentCount(TaskType::LoginTask);
    // Login is taken and not just finished, so the last mission has to accept both states among
    // the others.
    ASSERT_TRUE(daily.Tasks().SetAssignmentByGetReward(static_cast<int>(TaskType::LoginTask)));
    for (TaskType type : {TaskType::KillFoeTask1, TaskType::PassLevelTask, TaskType::KillFoeTask2})
        daily.Tasks().SetAssignmentCount(type);
    // Four of the five are done here; the revive task is the one still open.
    EXPECT_EQ(last.State, TaskRecord::RUNNING);
    daily.Tasks().SetAssignmentCount(TaskType::ResurgenceTask);
    EXPECT_EQ(last.State, TaskRecord::FINISHED) << "the five others are finished or taken";
    EXPECT_EQ(sent.Count("task_succeed 6"), 1);

    ASSERT_TRUE(daily.Tasks().SetAssignmentByGetReward(static_cast<int>(TaskType::FinishAllTask)));
    TaskRecord& revive = daily.Record(TaskType::ResurgenceTask);
    // Sets the revive task back by hand, so that its event counts again at a time when the last
    // mission is already taken.
    revive.State = TaskRecord::RUNNING;
    revive.Progress = 0;
    daily.Tasks().SetAssignmentCount(TaskType::ResurgenceTask);
    EXPECT_EQ(last.State, TaskRecord::TAKEN) << "a taken last mission stays taken";
    EXPECT_EQ(sent.Count("task_succeed 6"), 1);
}

TEST(DailyTasks, OnlyAFinishedTaskCanBeTaken)
{
    TaskGame daily;
    ASSERT_TRUE(daily.inMenu);
    const int login = static_cast<int>(TaskType::LoginTask);
    EXPECT_FALSE(daily.Tasks().SetAssignmentByGetReward(login)) << "running";
    // A single login finishes this task, so the same id can be tried while running, finished and
    // taken.
    daily.Tasks().SetAssignmentCount(TaskType::LoginTask);
    EXPECT_TRUE(daily.Tasks().IsFinishAssignment(login));
    EXPECT_TRUE(daily.Tasks().SetAssignmentByGetReward(login));
    EXPECT_FALSE(daily.Tasks().SetAssignmentByGetReward(login)) << "taken already";
    EXPECT_FALSE(daily.Tasks().SetAssignmentByGetReward(99)) << "no such task";
    // A taken task no longer counts as one waiting to be claimed.
    EXPECT_FALSE(daily.Tasks().HasFinishAssignment());
}

TEST(DailyTasks, GoldIsTheWidenedFloatTimesTheTotalTruncated)
{
    // 0.7f widened to double is about 0.69999999, times 100 about 69.999999, which truncates to
    // 69. Multiplying in float would round to 70 first. 1.5f is exact and gives 150.
    EXPECT_EQ(game::DataUITask::GoldFor(0.7f, 100.0), 69);
    EXPECT_EQ(game::DataUITask::GoldFor(1.5f, 100.0), 150);
}

TEST(DailyTasks, SecondsToTheNextLocalFive)
{
    // The manager is used here without a game; the result depends on the clock alone.
    FakeClock clock(FakeClock::kCentralEurope);
    game::DataUITask tasks;
    clock.SetLocal(2026, 1, 10, 4, 30);
    EXPECT_EQ(tasks.GetAssignmentTime(), 1800);
    clock.SetLocal(2026, 1, 10, 5, 0);
    // At exactly 05:00 the next one is tomorrow's, so the answer is a full day and not 0.
    EXPECT_EQ(tasks.GetAssignmentTime(), 86400);
    clock.SetLocal(2026, 3, 29, 1, 0);  // summer time starts at 02:00: four wall-clock hours, three real
    EXPECT_EQ(tasks.GetAssignmentTime(), 3 * 3600);
}

// Saved task texts are outside input: unreadable pieces are dropped, records are matched to the
// mission rows by id (in table order), a row without a record starts fresh, and a record without
// a row goes.
TEST(DailyTasks, SavedTextIsMatchedToTheRowsById)
{
    struct Case {
        const char* name;
        std::string saved;
        int passLevelProgress;  // the record of id 3 after one more pass-level event
        bool logged;
    };
    // In the readable records of id 3 the sixth number is the progress, 1, and the seventh the
    // target, 3. One more event makes 2 if the record was matched, and 1 if the row had to start
    // fresh.
    const Case cases[] = {
        {"in order",
         "1:0:50:5:0:0:1:0,2:0:100:10:0:4:10:0,3:0:150:10:0:1:3:0,4:0:200:20:0:0:30:0,5:0:100:10:0:0:1:0,6:0:300:30:1:"
         "0:5:0",
         2, false},
        {"out of order", "3:0:150:10:0:1:3:0,1:0:50:5:0:0:1:0", 2, false},
        {"a broken piece", "3:0:150:10:0:1:3:0,garbage,2:0:1", 2, true},
        {"a record without a row", "9:0:1:1:0:0:1:0,3:0:150:10:0:1:3:0", 2, true},
        {"unreadable throughout", "a:b", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TaskGame daily;
        ASSERT_TRUE(daily.inMenu);
        daily.Store().SetAssignment(c.saved);
        // The game has loaded its tasks already, so the text put in the store takes effect only
        // through this second load.
        daily.Tasks().Load();
        const auto& list = daily.Tasks().GetAssignmentInfoList();
        ASSERT_EQ(list.size(), 6u) << "one record per mission row";
        // The ids run from 1 to 6 whatever the order or number of the saved records.
        for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i].TaskId, static_cast<int>(i) + 1);
        daily.Tasks().SetAssignmentCount(TaskType::PassLevelTask);
        EXPECT_EQ(daily.Record(TaskType::PassLevelTask).Progress, c.passLevelProgress);
        // Either message will do: an unreadable piece is logged as an error, a record without a
        // row as a warning. The first two cases must log neither, so missing records alone are no
        // fault.
        EXPECT_EQ(daily.game.Log().Contains(fw::LogLevel::Error, "unreadable task record") ||
                      daily.game.Log().Contains(fw::LogLevel::Warning, "has no mission row"),
                  c.logged);
    }
}

TEST(DailyTasks, RecordTextRoundTrips)
{
    // Eight numbers a record in text order, joined by colons, with a comma between records. The
    // two differ in most places, so swapped fields would show.
    const std::vector<TaskRecord> records{{1, 2, 50, 5, 0, 1, 1, 1}, {6, 0, 300, 30, 1, 3, 5, 0}};
    const std::string text = TaskRecord::ListToText(records);
    EXPECT_EQ(text, "1:2:50:5:0:1:1:1,6:0:300:30:1:3:5:0");
    EXPECT_EQ(TaskRecord::ParseList(text), records);
    int dropped = 0;
    // Empty text means no records and is not counted as a dropped piece.
    EXPECT_TRUE(TaskRecord::ParseList("", &dropped).empty());
    EXPECT_EQ(dropped, 0);
    // Three pieces, all dropped: one with seven fields, an empty one between the two commas, and
    // one with nine. So an empty piece counts as dropped, unlike an empty text.
    EXPECT_EQ(TaskRecord::ParseList("1:2:3:4:5:6:7,,1:2:3:4:5:6:7:8:9", &dropped).size(), 0u);
    EXPECT_EQ(dropped, 3);
}

}  // namespace
