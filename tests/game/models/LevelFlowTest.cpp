/*
 * Drives one level through its states, from preparation through play to pause, loss, revival, win
 * and restart, and checks which steps are taken and which are refused. Start boots the models,
 * subscribes recorders that copy each event into a vector and leaves the level in Prepare;
 * ToNormal then walks it into play. Fired events wait until Deliver runs, so a test calls Deliver
 * before it looks at the vectors and clears them when it wants to see just what follows. Refusals
 * are read from the log, which is reset before the step under test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/events/BulletCountChangeEventArgs.h"
#include "game/events/GameResultEventArgs.h"
#include "game/events/HideShootCameraEventArgs.h"
#include "game/events/LevelStateChangeEventArgs.h"
#include "game/core/GameUtility.h"
#include "tests/game/models/ModelsFixture.h"

namespace game::testing {
namespace {

using T = TargetType;

// Level 1 of the desert: ten counted targets over two fought areas and a hostage; untimed when
// asked, else 100 s. 7 bullets, 3 for a revive.
std::string LevelRow(bool timed)
{
    // A LevelTime of -1 makes level 1 untimed. Level 2 keeps its 100 s either way.
    return std::string(
               "#\tId\tNote\tSceneId\tSceneAreaId\tNameId\tDefaultBulletCount\tReliveBulletCount\tLevelTime\tIsNight\t"
               "IsNeedKillTime\tHitTip\n\t1\t\t1\t1\t78\t7\t3\t") +
           (timed ? "100" : "-1") + "\t0\tTrue\tFalse\n\t2\t\t1\t2\t78\t7\t3\t100\t0\tTrue\tFalse\n";
}

// Holds the layouts the models point into and the events they fired. The recorders write into this
// object through this.
class LevelFlow : public ModelsFixture {
protected:
    // Leaves level 1 loaded, in Prepare and with no recorded states. Of the vectors just m_States
    // is emptied here, so a test that starts more than once clears the others itself. It also
    // calls Shut first, because the layouts the earlier boot pointed into are replaced.
    void Start(bool timed = true)
    {
        m_Layouts["Desert"] = {
            Entry(MakeLayout(1, {{0, {}},
                                 {1, {T::Target1, T::Target1, T::Target1, T::Target1, T::Target1, T::TargetHostage}},
                                 {2, {T::Target2, T::Target2, T::Target2, T::Target2, T::Target2}}})),
            Entry(MakeLayout(2, {{0, {}}, {1, {T::Target1}}}))};
        Boot({{"Level", LevelRow(timed)}}, &m_Layouts);
        Record<LevelStateChangeEventArgs>(
            [this](const LevelStateChangeEventArgs& e) { m_States.push_back(e.NewState()); });
        Record<GameResultEventArgs>([this](const GameResultEventArgs& e) {
            m_Results.push_back(e.Result());
            m_ResultData.push_back(e.UserData());
        });
        Record<BulletCountChangeEventArgs>(
            [this](const BulletCountChangeEventArgs& e) { m_Bullets.emplace_back(e.BulletCount(), e.Refilled()); });
        Record<HideShootCameraEventArgs>(
            [this](const HideShootCameraEventArgs& e) { m_Closes.emplace_back(e.Animated(), e.ThenStartArea()); });
        // The stored level is set first because LoadLevel takes the level to play from it.
        Store().SetCurLevel(1);
        Level().LoadLevel();
        // A failed ASSERT returns from Start but not from the test that called it.
        ASSERT_NE(Level().CurrentLevel(), nullptr);
        // The session keeps this pointer rather than a copy, so the entry in m_Layouts must stay
        // in place while the session is read.
        Level().CurrentLevel()->SetLayout(&*m_Layouts["Desert"][0].LevelData);
        Level().ChangeLevelState(LevelState::Prepare);
        // Delivers the change to Prepare and then drops it, so that a test sees the states it
        // caused itself.
        Deliver();
        m_States.clear();
    }

    // From Prepare to Normal the way the procedure, the controller and the forms go.
    void ToNormal()
    {
        // ProcessingArea is accepted from Prepare. The three milestones after it, in any order,
        // lead to WaitingOpenScope, and the last two calls open the scope and finish opening it,
        // which gives Normal.
        Level().ProcessingArea();
        Level().MoveCameraFinish();
        Level().HeroMoveAreaFinish();
        Level().CreateAreaTargetFinish();
        Level().SetOpenShootState();
        Level().FinishOpenShootState();
        ASSERT_EQ(Level().GetLevelState(), LevelState::Normal);
    }

    // Counts the kills straight on the session, with no shot fired and no bullet used.
    void Kill(int count)
    {
        for (int i = 0; i < count; ++i) Level().CurrentLevel()->CountKill();
    }

    DataScene::LevelDataByKind m_Layouts;
    std::vector<LevelState> m_States;
    std::vector<LevelResult> m_Results;
    // Entry i belongs to the result at index i of m_Results, as one recorder fills both.
    std::vector<std::any> m_ResultData;
    // The bullet count and whether the change was a refill.
    std::vector<std::pair<int, bool>> m_Bullets;
    // Whether the scope closes with its animation, and whether the area starts afterwards.
    std::vector<std::pair<bool, bool>> m_Closes;
};

TEST_F(LevelFlow, TheAreaWaitsForTheScopeOnceAllThreeMilestonesArrivedInAnyOrder)
{
    Start();
    using Milestone = void (DataLevel::*)();
    const std::array<Milestone, 3> milestones{&DataLevel::MoveCameraFinish, &DataLevel::HeroMoveAreaFinish,
                                              &DataLevel::CreateAreaTargetFinish};
    // next_permutation reaches all 3! = 6 orders only from the sorted one, so the indices start
    // ascending.
    std::array<int, 3> at{0, 1, 2};
    int orders = 0;
    // Drops what Start may have logged. Later rounds begin with the reset at the end of the loop
    // body.
    m_Log.Reset();
    do {
        const std::array<Milestone, 3> order{milestones[at[0]], milestones[at[1]], milestones[at[2]]};
        SCOPED_TRACE(orders);
        // Starting the area again also forgets the milestones of the round before. If it did not,
        // two of them would already open the way to WaitingOpenScope.
        Level().ChangeLevelState(LevelState::Prepare);
        Level().ProcessingArea();
        (Level().*order[0])();
        (Level().*order[0])();  // a repeat changes nothing
        (Level().*order[1])();
        EXPECT_EQ(Level().GetLevelState(), LevelState::ProcessingArea);
        (Level().*order[2])();
        EXPECT_EQ(Level().GetLevelState(), LevelState::WaitingOpenScope);
        // All three arrive once more after the area is ready. That must neither change the state a
        // second time nor log an error.
        for (const Milestone m : order) (Level().*m)();
        // This round's changes are still queued, so clearing first and delivering next leaves
        // exactly this round in m_States.
        m_States.clear();
        Deliver();
        EXPECT_EQ(std::count(m_States.begin(), m_States.end(), LevelState::WaitingOpenScope), 1);
        EXPECT_EQ(m_Log.Count(fw::LogLevel::Error), 0u) << "a milestone already reported is not reported again";
        m_Log.Reset();
        ++orders;
    } while (std::next_permutation(at.begin(), at.end()));
    EXPECT_EQ(orders, 6);
}

TEST_F(LevelFlow, ProcessingAreaOutsidePrepareNormalAndReStartIsRefusedNamingTheState)
{
    Start();
    for (const LevelState state :
         {LevelState::Loading, LevelState::ProcessingArea, LevelState::WaitingOpenScope, LevelState::OpenShootCam,
          LevelState::Pause, LevelState::ReLive, LevelState::Gameover}) {
        SCOPED_TRACE(DataLevel::StateName(state));
        // ChangeLevelState sets the state directly, which lets each case begin without playing up
        // to it.
        Level().ChangeLevelState(state);
        m_Log.Reset();
        Level().ProcessingArea();
        EXPECT_EQ(Level().GetLevelState(), state);
        EXPECT_TRUE(m_Log.Contains(fw::LogLevel::Error, std::string("state ") + DataLevel::StateName(state)));
    }
    for (const LevelState state : {LevelState::Prepare, LevelState::Normal, LevelState::ReStart}) {
        Level().ChangeLevelState(state);
        Level().ProcessingArea();
        EXPECT_EQ(Level().GetLevelState(), LevelState::ProcessingArea) << DataLevel::StateName(state);
    }
}

TEST_F(LevelFlow, APauseReturnsToTheStateItInterruptedAndIsRefusedOutsidePlay)
{
    Start();
    // OpenShootCam is used because a resume that simply went to Normal would pass if the pause had
    // begun there.
    Level().ChangeLevelState(LevelState::OpenShootCam);
    EXPECT_TRUE(Level().LevelPause());
    EXPECT_EQ(Level().GetLevelState(), LevelState::Pause);
    Level().LevelResume();
    EXPECT_EQ(Level().GetLevelState(), LevelState::OpenShootCam);
    for (const LevelState state :
         {LevelState::Loading, LevelState::Prepare, LevelState::Gameover, LevelState::ReLive}) {
        Level().ChangeLevelState(state);
        m_Log.Reset();
        // A refused pause returns false and leaves the state alone, so there is nothing to resume.
        EXPECT_FALSE(Level().LevelPause());
        EXPECT_EQ(Level().GetLevelState(), state);
        EXPECT_TRUE(m_Log.Contains(fw::LogLevel::Error, std::string("state ") + DataLevel::StateName(state)))
            << DataLevel::StateName(state);
    }
}

TEST_F(LevelFlow, ALossOffersTheRevivalOnlyWhenTheRulesAllowIt)
{
    struct Case {
        int kills;
        int chances;
        bool timed;
        bool hostage;
        bool offered;
    };
    // Each refused case breaks one rule and keeps the others: 5 of 10 kills is 0.5 and too few,
    // while 9 of 10 with a hostage hit is refused for the hostage alone. The offered case has to
    // stay last, because the steps after the loop go on from it.
    const Case cases[] = {
        {5, 1, false, false, false},  // below the share
        {6, 0, false, false, false},  // no chance left
        {6, 1, true, false, false},   // a timed level
        {9, 1, false, true, false},   // a hostage was hit
        {6, 1, false, false, true},   // 0.6 of the counted targets exactly
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.kills << " kills, " << c.chances << " chances, timed " << c.timed);
        Shut();
        m_Results.clear();
        m_ResultData.clear();
        Start(c.timed);
        Store().SetReviveChance(c.chances);
        ToNormal();
        Kill(c.kills);
        // The log is searched for the form's error below, so messages from the start must not be
        // in it.
        m_Log.Reset();
        // Hitting the hostage ends the level by itself, so GameFail is not called for that case.
        if (c.hostage) {
            Level().HitToHostage();
        } else {
            Level().GameFail();
        }
        Deliver();
        EXPECT_EQ(Level().GetLevelState(), LevelState::Gameover);
        // With or without an offer the scope closes with its animation and no area starts after
        // it.
        EXPECT_EQ(m_Closes, (std::vector<std::pair<bool, bool>>{{true, false}}));
        m_Closes.clear();
        if (c.offered) {
            EXPECT_TRUE(m_Results.empty()) << "the continue form decides";
            // Here without forms: the form's opening is asked for and finds no UI.
            EXPECT_TRUE(m_Log.Contains(fw::LogLevel::Error, "no UI component"));
            // The chance is spent by the offer itself, before any revival takes place.
            EXPECT_EQ(Store().GetReviveChance(), 0);
        } else {
            ASSERT_EQ(m_Results, std::vector<LevelResult>{LevelResult::Fail});
            // any_cast throws if the event carries anything but an int, so this checks the type as
            // well as the value 0.
            EXPECT_EQ(std::any_cast<int>(m_ResultData.front()), 0);
            EXPECT_EQ(Store().GetReviveChance(), c.chances);
            EXPECT_FALSE(m_Log.Contains(fw::LogLevel::Error, "no UI component"));
        }
    }

    // The offered revival, then a second loss in the same level: no chance is left.
    Level().GameRevive();
    EXPECT_EQ(Level().GetLevelState(), LevelState::ReLive);
    EXPECT_TRUE(Level().CurrentLevel()->IsRevived());
    EXPECT_EQ(Level().CurLevelBulletCount(), 3);
    // Finishing the revival leaves ReLive. Normal is then set directly so that the second loss
    // happens in play.
    Level().GameReviveFinish();
    Level().ChangeLevelState(LevelState::Normal);
    // Six kills in an untimed level would still qualify, but the chance went from 1 to 0 with the
    // first offer, so the result comes at once.
    Level().GameFail();
    Deliver();
    EXPECT_EQ(m_Results, std::vector<LevelResult>{LevelResult::Fail});
}

TEST_F(LevelFlow, AHostageHitTheLevelDidNotEndOnLeavesALaterLossItsRevival)
{
    for (const LevelState state : {LevelState::OpenShootCam, LevelState::Pause}) {
        SCOPED_TRACE(DataLevel::StateName(state));
        Shut();
        m_Results.clear();
        Start(false);
        Store().SetReviveChance(1);
        ToNormal();
        Kill(6);
        // In these two states the hit does not end the level, and it must not be remembered
        // either.
        Level().ChangeLevelState(state);
        Level().HitToHostage();
        Deliver();
        EXPECT_EQ(Level().GetLevelState(), state) << "not ended outside play";
        EXPECT_TRUE(m_Results.empty());

        Level().ChangeLevelState(LevelState::Normal);
        // Six kills, one chance and no time limit qualify for the offer. A hostage hit kept from
        // before would turn this loss into a Fail result.
        Level().GameFail();
        Deliver();
        EXPECT_TRUE(m_Results.empty()) << "the continue form is offered";
        EXPECT_EQ(Store().GetReviveChance(), 0);
    }
}

TEST_F(LevelFlow, ARevivalReplacesTheBulletsAndOnlyTheFirstEndOfALevelCounts)
{
    Start(false);
    ToNormal();
    // Uses up all 7 bullets, so the check below finds the level out of bullets and ends it.
    for (int i = 0; i < 7; ++i) Level().RecudeBullet();
    Kill(6);
    EXPECT_TRUE(Level().CheckBulletCount());
    // Delivers and drops the changes of the seven shots, so that the revival's own event stands
    // alone.
    Deliver();
    m_Bullets.clear();
    Level().GameRevive();
    Deliver();
    EXPECT_EQ(Level().CurLevelBulletCount(), 3);
    EXPECT_FALSE(Level().IsRunOutOfBullet());
    // One event, marked as a refill, carries the new count of 3.
    EXPECT_EQ(m_Bullets, (std::vector<std::pair<int, bool>>{{3, true}}));
    EXPECT_EQ(Level().CurrentLevel()->KillCount(), 6) << "nothing else is restored";

    // A fail and a success in one frame: the success finds the level over.
    Level().GameReviveFinish();
    Level().ChangeLevelState(LevelState::Normal);
    m_Results.clear();
    const int wins = Level().GetGameWinTimes();
    m_Log.Reset();
    // The three ends come before any delivery. The first makes the state Gameover, and the later
    // two are ignored without an error, a result or a counted win.
    Level().GameFail();
    Level().GameSuccess();
    Level().LevelTimeFinish();
    Deliver();
    EXPECT_EQ(m_Results, std::vector<LevelResult>{LevelResult::Fail});
    EXPECT_EQ(Level().GetGameWinTimes(), wins);
    EXPECT_EQ(m_Log.Count(fw::LogLevel::Error), 0u);
}

TEST_F(LevelFlow, AfterARevivalAClearedAreaGoesOnAndAnOpenOneWaitsForTheScope)
{
    struct Case {
        bool finishingShot;
        int areaKills;
        LevelState after;
    };
    // The third: a drum's blast cleared the area on the shot that used the last bullet.
    const Case cases[] = {
        {false, 2, LevelState::WaitingOpenScope}, {true, 2, LevelState::Normal}, {false, 5, LevelState::Normal}};
    Start(false);
    // One session serves all cases: its area counts and the finishing flag are overwritten, and
    // Gameover is set again before each revival. With 2 of 5 killed the area is open and waits for
    // the scope, unless the shot is finishing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.areaKills);
        LevelSession& session = *Level().CurrentLevel();
        session.AreaPassTargetCount = 5;
        session.AreaPassKillCount = c.areaKills;
        session.IsFinishingShot = c.finishingShot;
        Level().ChangeLevelState(LevelState::Gameover);
        Level().GameRevive();
        Level().GameReviveFinish();
        EXPECT_EQ(Level().GetLevelState(), c.after);
    }
}

TEST_F(LevelFlow, OutOfBulletsFailsUnlessTheShotIsFinishingTheLastArea)
{
    Start();
    ToNormal();
    // 1 -> 0, and 0 -> 0 after an area change cleared the flag.
    for (int i = 0; i < 6; ++i) Level().RecudeBullet();
    EXPECT_FALSE(Level().IsRunOutOfBullet());
    Level().RecudeBullet();
    EXPECT_EQ(Level().CurLevelBulletCount(), 0);
    EXPECT_TRUE(Level().IsRunOutOfBullet());
    Level().ChangeLevelState(LevelState::Normal);
    // Starting an area clears the flag although the count stays 0. The next shot sets it again and
    // must not take the count below 0.
    Level().ProcessingArea();
    EXPECT_FALSE(Level().IsRunOutOfBullet());
    Level().ChangeLevelState(LevelState::Normal);
    Level().RecudeBullet();
    EXPECT_EQ(Level().CurLevelBulletCount(), 0);
    EXPECT_TRUE(Level().IsRunOutOfBullet());

    LevelSession& session = *Level().CurrentLevel();
    // Area 1 of 0, 1, 2: the clearing shot still fails the level.
    session.AdvanceArea();
    session.IsFinishingShot = true;
    EXPECT_TRUE(Level().CheckBulletCount());
    EXPECT_EQ(Level().GetLevelState(), LevelState::Gameover);

    // The last area: the finishing shot, or a hit that completes a non-human target, does not.
    Level().ChangeLevelState(LevelState::Normal);
    // The same finishing shot that failed area 1 is accepted in area 2, where no further area
    // needs bullets.
    session.AdvanceArea();
    ASSERT_TRUE(session.IsLastArea());
    EXPECT_FALSE(Level().CheckBulletCount());
    // The flags are tried one at a time, so each is shown to spare the level by itself, and with
    // both off the empty gun fails it.
    session.IsFinishingShot = false;
    Level().SetIsClearTarget(true);
    EXPECT_FALSE(Level().CheckBulletCount());
    Level().SetIsClearTarget(false);
    EXPECT_TRUE(Level().CheckBulletCount()) << "a miss with the last bullet";
}

TEST_F(LevelFlow, ATryGunAddsTheRevivalBulletsToOneLevelOnly)
{
    Start();
    EXPECT_EQ(Level().CurLevelBulletCount(), 7);
    // The running level keeps its 7 bullets; the next load gives 7 + 3 = 10. Leaving without
    // EndLevel keeps the extra bullets pending, and once EndLevel has run the following load is
    // back to 7.
    Level().DoTryUseGun();
    Level().ExitLevel();
    Level().LoadLevel();
    EXPECT_EQ(Level().CurLevelBulletCount(), 10);
    Level().EndLevel(false);
    Level().ExitLevel();
    Level().LoadLevel();
    EXPECT_EQ(Level().CurLevelBulletCount(), 7);
}

TEST_F(LevelFlow, AWinThenALossLeaveTheStreaksAtZeroAndOneAndEachLevelKeepsItsAims)
{
    Start();
    ToNormal();
    double now = 1000.0;
    // The lambda holds a reference to the local now, so moving now moves the clock, and the clock
    // must be emptied before the test returns.
    GameUtility::SetClock([&now] {
        return std::chrono::system_clock::time_point(std::chrono::milliseconds(static_cast<long long>(now)));
    });
    Level().CurrentLevel()->BeginAim();
    // 1500 ms between the start and the end of the aim are kept as 1.5 seconds.
    now += 1500.0;
    Level().CurrentLevel()->EndAim();
    Level().GameSuccess();
    Deliver();
    // EndLevel counts the win and moves the stored level from 1 to 2, which the restart below then
    // loads.
    Level().EndLevel(true);
    EXPECT_EQ(Level().GetGameWinTimes(), 1) << "the win is counted once, when the level is passed";
    EXPECT_EQ(Store().GetCurLevel(), 2);
    const LevelInfoRecord* record = m_Data->Get<DataGM>()->LevelInfo().Find(1);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->AimTime, std::vector<double>{1.5});

    Level().ReStartGame();
    EXPECT_EQ(Level().CurrentLevelIndex(), 2) << "a restart after a win plays the next level";
    // The restart leaves the level in ReStart, from which ProcessingArea is accepted as it is from
    // Prepare.
    ToNormal();
    Level().GameFail();
    Level().EndLevel(false);
    EXPECT_EQ(Level().GetGameWinTimes(), 0);
    EXPECT_EQ(Level().GetBattleFailTimes(), 1);
    GameUtility::SetClock({});
}

TEST_F(LevelFlow, ReplacedSessionsStayReadableUntilTheLevelPhaseIsLeft)
{
    Start();
    // The plain pointer stays readable because a restart retires the old session and does not
    // release it at once.
    LevelSession* first = Level().CurrentLevel();
    Level().ReStartGame();
    EXPECT_EQ(Level().GetLevelState(), LevelState::ReStart);
    LevelSession* second = Level().CurrentLevel();
    EXPECT_NE(second, first) << "the restart's session is not the one still read";
    EXPECT_NE(first->Level(), nullptr);
    EXPECT_EQ(first->Layout(), &*m_Layouts["Desert"][0].LevelData);

    Level().ExitLevel();
    EXPECT_EQ(Level().CurrentLevel(), nullptr);
    EXPECT_FALSE(Level().IsInLevel());
    // The restart retired the first session and the exit the second. After the release below
    // neither pointer may be read.
    EXPECT_EQ(Level().RetiredLevelCount(), 2u);
    EXPECT_NE(second->Level(), nullptr);
    Level().ReleaseRetiredLevels();
    EXPECT_EQ(Level().RetiredLevelCount(), 0u);

    // Without a level every flow step is refused, and the exit and the restart do nothing.
    for (const auto step :
         {&DataLevel::ProcessingArea, &DataLevel::SetOpenShootState, &DataLevel::GameSuccess, &DataLevel::GameRevive}) {
        m_Log.Reset();
        (Level().*step)();
        EXPECT_TRUE(m_Log.Contains(fw::LogLevel::Error, "outside a level"));
    }
    m_Log.Reset();
    // LevelPause returns a bool and so does not fit the list of void steps above.
    EXPECT_FALSE(Level().LevelPause());
    EXPECT_TRUE(m_Log.Contains(fw::LogLevel::Error, "outside a level"));
    m_Log.Reset();
    Level().ExitLevel();
    Level().ReStartGame();
    EXPECT_EQ(m_Log.Count(fw::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace game::testing
