/*
 * Checks when timers fire, what their handles report and when the component lets go of them, by
 * ticking an engine in fixed steps. A new timer waits apart until the next step, then is stepped
 * in the order of adding until it completes, is cancelled or loses its owner. Several tests turn
 * on that waiting state, since pausing or cancelling all timers treats it differently. Most step
 * lengths are sums of quarter seconds, exact in binary, so times are compared without a tolerance.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "game/frame/ui/TimerComponent.h"
#include "platform/engine/Engine.h"
#include "platform/framework/base/LogCapture.h"

namespace {

using game::TimerComponent;
using game::TimerTask;

// The engine must stay declared before the timers reference, whose initialiser creates the
// component on one of its objects.
class Timers : public ::testing::Test {
protected:
    eng::Engine engine;
    TimerComponent& timers = engine.CreateGameObject("hub").AddComponent<TimerComponent>();

    double GameTime() const { return engine.GetTime().GameTime; }
    void Run(int frames, float dt)
    {
        for (int i = 0; i < frames; ++i) engine.Tick(dt);
    }
};

TEST_F(Timers, OneShotFiresOnceAtFirstStepAtOrAfterDueThenIsDropped)
{
    // Starts the clock away from zero, so the due moment is 10 + 2 = 12 and a timer that ignored
    // its start time would fire too early.
    Run(20, 0.5f);  // game time 10
    std::vector<double> fired;
    auto timer = timers.AddTimer(2.0f, [&] { fired.push_back(GameTime()); });
    // Runs to 14, two seconds past the due moment, so a second firing would show. The elapsed time
    // still stops at the duration.
    Run(8, 0.5f);
    EXPECT_EQ(fired, std::vector<double>{12.0});
    EXPECT_TRUE(timer->IsFinished());
    EXPECT_TRUE(timer->IsCompleted());
    EXPECT_FALSE(timer->WasCancelled());
    EXPECT_EQ(timer->GetElapsed(), 2.0f);
    EXPECT_EQ(timer.use_count(), 1) << "the component lets go of a finished timer";
}

TEST_F(Timers, DueStepDependsOnDurationAndFrameTime)
{
    struct Case {
        float duration;
        float dt;
        int firingFrame;  // 1 = the first step after the add
    };
    // With 0.3 s and steps of 0.25 s, the first step is too early and the second, at 0.5, fires.
    // Zero and negative durations are due at once but still wait for the first step and never fire
    // inside AddTimer.
    const Case cases[] = {{0.0f, 0.5f, 1}, {0.3f, 0.25f, 2}, {1.0f, 0.25f, 4}, {1.0f, 0.75f, 2}, {-1.0f, 0.5f, 1}};
    for (const Case& c : cases) {
        int fires = 0;
        int firedAt = 0;
        timers.AddTimer(c.duration, [&] { ++fires; });
        for (int frame = 1; frame <= 8; ++frame) {
            engine.Tick(c.dt);
            if (fires && !firedAt) firedAt = frame;
        }
        EXPECT_EQ(fires, 1) << "duration " << c.duration;
        EXPECT_EQ(firedAt, c.firingFrame) << "duration " << c.duration << " dt " << c.dt;
    }
}

TEST_F(Timers, LoopMeasuresEachPeriodFromTheFiringStep)
{
    std::vector<double> fired;
    auto timer = timers.AddTimer(
        1.0f, [&] { fired.push_back(GameTime()); }, nullptr, /*loop=*/true);
    // A period starts again at the step that fired: after 1.5 the next due moment is 2.5, and the
    // first step past it is at 3.0.
    Run(8, 0.75f);  // steps at 0.75, 1.5, ..., 6.0
    // From the due moment the firings would be 1.5, 2.25, 3.0, ...; from the firing step they drift.
    EXPECT_EQ(fired, (std::vector<double>{1.5, 3.0, 4.5, 6.0}));
    EXPECT_FALSE(timer->IsCompleted());
    EXPECT_FALSE(timer->IsFinished());
    EXPECT_EQ(timer.use_count(), 2) << "a loop stays in the list";
}

TEST_F(Timers, GameTimeStandsStillAtGameSpeedZeroRealTimeRuns)
{
    int gameFires = 0;
    int realFires = 0;
    auto game = timers.AddTimer(1.0f, [&] { ++gameFires; });
    auto real = timers.AddTimer(
        1.0f, [&] { ++realFires; }, nullptr, false, /*useRealTime=*/true);
    // Scaling to 0 stops just the game clock. The four frames are 2 s of real time, enough for the
    // real timer, while the other needs two further frames once the scale is back at 1.
    engine.SetTimeScale(0.0f);
    Run(4, 0.5f);
    EXPECT_EQ(realFires, 1);
    EXPECT_EQ(gameFires, 0);
    EXPECT_EQ(game->GetElapsed(), 0.0f);
    engine.SetTimeScale(1.0f);
    Run(1, 0.5f);
    EXPECT_EQ(gameFires, 0);
    Run(1, 0.5f);
    EXPECT_EQ(gameFires, 1);
}

TEST_F(Timers, PauseFreezesElapsedInWholeSteps)
{
    int fires = 0;
    auto timer = timers.AddTimer(5.0f, [&] { ++fires; });
    timers.PauseAllTimers();  // the timer is still pending: left running
    Run(2, 0.5f);             // ran 1 s
    EXPECT_EQ(timer->GetElapsed(), 1.0f);

    // By now the timer has been stepped and left the pending state, so the same call does hold it.
    timers.PauseAllTimers();
    Run(6, 0.5f);  // 3 s of paused steps
    EXPECT_EQ(timer->GetElapsed(), 1.0f);
    timers.ResumeAllTimers();

    // The paused 3 s do not count: 1 s before and 3.5 s after make 4.5 of 5. One more step of 0.5
    // s completes it.
    Run(7, 0.5f);  // 3.5 s after resuming
    EXPECT_EQ(fires, 0);
    EXPECT_EQ(timer->GetElapsed(), 4.5f);
    Run(1, 0.5f);  // 4 s after resuming
    EXPECT_EQ(fires, 1);
}

TEST_F(Timers, CancelOnPausedTimerFinishesItAndResumeDoesNothing)
{
    int fires = 0;
    auto timer = timers.AddTimer(2.0f, [&] { ++fires; });
    Run(1, 0.5f);
    timer->Pause();
    timer->Cancel();
    EXPECT_TRUE(timer->IsFinished());
    EXPECT_TRUE(timer->WasCancelled());
    // Neither call may bring a cancelled timer back. The 5 s run after them is more than twice its
    // duration.
    timer->Resume();
    timer->Restart();
    Run(10, 0.5f);
    EXPECT_EQ(fires, 0);
    EXPECT_TRUE(timer->IsFinished());
    // Due comes before cancelled: the clock is long past the (restarted) due moment.
    EXPECT_EQ(timer->GetElapsed(), 2.0f);
}

// GetElapsed's rules in their order: completed or due, then cancelled, then paused, then the clock.
TEST_F(Timers, ElapsedReadsDueThenCancelledThenPaused)
{
    auto cancelled = timers.AddTimer(2.0f);
    auto paused = timers.AddTimer(2.0f);
    Run(1, 0.5f);
    cancelled->Cancel();
    paused->Pause();
    EXPECT_EQ(cancelled->GetElapsed(), 0.5f);  // not due yet: the cancel mark
    EXPECT_EQ(paused->GetElapsed(), 0.5f);     // not due yet: the pause mark
    // The clock is at 1.5, still short of the due moment at 2, so both timers read their marks.
    Run(1, 1.0f);
    EXPECT_EQ(cancelled->GetElapsed(), 0.5f);
    EXPECT_EQ(paused->GetElapsed(), 0.5f);  // the paused step moved its start on
    // At 6.5 the cancelled timer's due moment has passed and it reads its full duration. The
    // paused one has had its start moved to 6 by the two steps, so it still reads 0.5.
    Run(1, 5.0f);
    EXPECT_EQ(cancelled->GetElapsed(), 2.0f);  // due now, cancelled or not
    EXPECT_EQ(paused->GetElapsed(), 0.5f);
}

TEST_F(Timers, PausedTimerReadBeforeItsStepKeepsItsReading)
{
    auto timer = timers.AddTimer(1.0f);
    Run(1, 0.5f);
    timer->Pause();
    // A value no reading can give, so the test fails if the behaviour never runs.
    float readInUpdate = -1.0f;
    // A frame longer than the rest of the timer; a behaviour reads it before the timers step.
    struct Reader : eng::Behaviour {
        Reader(eng::GameObject& go, std::shared_ptr<TimerTask> t, float& out)
            : Behaviour(go), timer(std::move(t)), read(out)
        {}
        void Update() override { read = timer->GetElapsed(); }
        std::shared_ptr<TimerTask> timer;
        // Refers to the test's local variable, which must stay alive as long as the reader is
        // updated.
        float& read;
    };
    engine.CreateGameObject("reader").AddComponent<Reader>(timer, readInUpdate);
    engine.Tick(2.0f);
    // Before the step holds it still, its due moment has passed: due comes before paused.
    EXPECT_EQ(readInUpdate, 1.0f);
    // The step moved the start from 0 to 2 to make up for the paused frame, so at 2.5 the reading
    // is back at 0.5.
    EXPECT_EQ(timer->GetElapsed(), 0.5f);
}

TEST_F(Timers, UpdateCallbackGetsDurationAtMostAndCompletionRunsBeforeTheFlag)
{
    std::vector<float> seen;
    // Declared before it is assigned so that the callback can read the handle through its
    // reference.
    std::shared_ptr<TimerTask> timer;
    // Both flags start as true, so the checks below also fail when the callback is never called.
    bool completedInCallback = true;
    bool finishedInCallback = true;
    timer = timers.AddTimer(
        1.0f,
        [&] {
            completedInCallback = timer->IsCompleted();
            finishedInCallback = timer->IsFinished();
        },
        [&](float elapsed) { seen.push_back(elapsed); });
    // The second step is at 1.5 but reports 1.0, the duration. The third reports nothing, as the
    // timer has completed.
    Run(3, 0.75f);
    EXPECT_EQ(seen, (std::vector<float>{0.75f, 1.0f}));
    EXPECT_FALSE(completedInCallback);
    EXPECT_FALSE(finishedInCallback);
    EXPECT_TRUE(timer->IsCompleted());
}

TEST_F(Timers, CancelAllRightAfterAddDropsTheNewTimerUncancelled)
{
    int fires = 0;
    auto timer = timers.AddTimer(0.0f, [&] { ++fires; });
    timers.CancelAllTimers();
    Run(3, 0.5f);
    EXPECT_EQ(fires, 0);
    // A timer still waiting for its first step is just dropped, with no cancel mark. Its handle
    // will never report the end, so code must not wait for IsFinished after cancelling all timers.
    EXPECT_FALSE(timer->IsFinished());
    EXPECT_FALSE(timer->WasCancelled());
    EXPECT_EQ(timer.use_count(), 1);
}

TEST_F(Timers, CancelAllFromACallbackEndsTheStepCleanly)
{
    std::vector<char> fired;
    std::shared_ptr<TimerTask> addedBefore;
    std::shared_ptr<TimerTask> addedAfter;
    auto first = timers.AddTimer(0.5f, [&] {
        fired.push_back('a');
        // Still pending when the cancel comes, so it vanishes without firing and without a mark.
        // The one added after the cancel is kept and fires in the next step.
        addedBefore = timers.AddTimer(0.0f, [&] { fired.push_back('d'); });
        timers.CancelAllTimers();
        addedAfter = timers.AddTimer(0.0f, [&] { fired.push_back('e'); });
    });
    auto second = timers.AddTimer(0.5f, [&] { fired.push_back('b'); });
    auto third = timers.AddTimer(
        0.5f, [&] { fired.push_back('c'); }, nullptr, /*loop=*/true);
    Run(1, 0.5f);
    EXPECT_EQ(fired, std::vector<char>{'a'});
    // Timers already in the list do get the mark, and the running step must honour it: both were
    // due in this same step and did not fire.
    EXPECT_TRUE(second->WasCancelled());
    EXPECT_TRUE(third->WasCancelled());
    EXPECT_TRUE(first->IsFinished());
    Run(2, 0.5f);
    EXPECT_EQ(fired, (std::vector<char>{'a', 'e'})) << "only the timer added after the cancel lives on";
    EXPECT_FALSE(addedBefore->IsFinished());
    EXPECT_EQ(second.use_count(), 1);
    EXPECT_EQ(third.use_count(), 1);
}

TEST_F(Timers, CallbacksCancellingTimersLaterInTheStep)
{
    std::vector<char> fired;
    // Filled in after the first callback is made, which captures it by reference. The callback
    // runs only in a later step, when it is set.
    std::shared_ptr<TimerTask> later;
    std::shared_ptr<TimerTask> self;
    timers.AddTimer(0.5f, [&] {
        fired.push_back('a');
        later->Cancel();
    });
    later = timers.AddTimer(0.5f, [&] { fired.push_back('b'); });
    // The update callback runs before completion, and the cancel mark is tested again in between,
    // so cancelling there stops the firing of a timer due in the same step.
    self = timers.AddTimer(
        0.5f, [&] { fired.push_back('c'); }, [&](float) { self->Cancel(); });
    Run(2, 0.5f);
    EXPECT_EQ(fired, std::vector<char>{'a'});
    EXPECT_TRUE(later->WasCancelled());
    EXPECT_TRUE(self->WasCancelled());
}

TEST_F(Timers, TimerAddedByACallbackIsFirstSteppedNextFrame)
{
    int inner = 0;
    // The inner timer is due at once, but a timer added during a step joins the list only for the
    // next one. A callback that keeps adding zero timers therefore cannot trap the step in a loop.
    timers.AddTimer(0.5f, [&] { timers.AddTimer(0.0f, [&] { ++inner; }); });
    Run(1, 0.5f);
    EXPECT_EQ(inner, 0);
    Run(1, 0.5f);
    EXPECT_EQ(inner, 1);
}

TEST_F(Timers, RestartCountsFromNow)
{
    int fires = 0;
    auto timer = timers.AddTimer(1.0f, [&] { ++fires; });
    Run(3, 0.25f);
    // Restarted at 0.75, the timer is due at 1.75. Three steps bring it to 1.5 and the fourth
    // fires it.
    timer->Restart();
    Run(3, 0.25f);
    EXPECT_EQ(fires, 0);
    EXPECT_EQ(timer->GetElapsed(), 0.75f);
    Run(1, 0.25f);
    EXPECT_EQ(fires, 1);
}

TEST_F(Timers, DestroyedOwnerEndsTheTimerWithoutCallback)
{
    eng::GameObject& owner = engine.CreateGameObject("owner");
    int calls = 0;
    auto timer = timers.AddTimer(
        1.0f, [&] { ++calls; }, [&](float) { ++calls; }, false, false, &owner);
    Run(1, 0.25f);
    // The one call so far is the update callback, as the timer is not due yet.
    EXPECT_EQ(calls, 1);
    engine.Destroy(owner);
    // The handle reports the end as soon as the owner is marked for destruction, before another
    // step and before the object is freed.
    EXPECT_TRUE(timer->IsFinished());
    Run(8, 0.25f);  // the owner object is freed at the end of the first of these frames
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(timer->IsFinished());
    // Losing the owner is an end of its own kind and is kept apart from a cancel.
    EXPECT_FALSE(timer->WasCancelled());
    EXPECT_EQ(timer.use_count(), 1);
}

TEST_F(Timers, FailingCallbackIsLoggedAndContained)
{
    fw::LogCapture log;
    int throwing = 0;
    int others = 0;
    auto bad = timers.AddTimer(0.5f, [&] {
        ++throwing;
        throw std::runtime_error("boom");
    });
    timers.AddTimer(0.5f, [&] { ++others; });
    // This update callback throws something that is no std::exception. The completion must still
    // run, which makes the second of the two counted in others.
    timers.AddTimer(
        0.5f, [&] { ++others; }, [](float) { throw 7; });
    Run(3, 0.5f);
    EXPECT_EQ(throwing, 1) << "a throwing one-shot still completes";
    EXPECT_TRUE(bad->IsCompleted());
    EXPECT_EQ(others, 2);
    EXPECT_TRUE(log.Contains(fw::LogLevel::Error, "boom"));
    EXPECT_GE(log.Count(fw::LogLevel::Error), 2u);
}

TEST_F(Timers, CallbackHoldingItsOwnHandleIsReleased)
{
    std::weak_ptr<TimerTask> watch;
    {
        // The callback holds the pointer to its own timer, so timer and callback keep each other
        // alive once this block ends. The weak pointer tells whether the component broke that
        // circle by dropping the callback. The Restart in the callback does not save the timer,
        // since it is marked complete afterwards.
        auto self = std::make_shared<std::shared_ptr<TimerTask>>();
        *self = timers.AddTimer(0.5f, [self] { (*self)->Restart(); });
        watch = *self;
    }
    Run(1, 0.5f);
    EXPECT_TRUE(watch.expired()) << "a callback's hold on its own timer would otherwise leak it";

    // Cancelled all at once between frames, as leaving a level does: no step ever sees it again.
    {
        auto self = std::make_shared<std::shared_ptr<TimerTask>>();
        *self = timers.AddTimer(5.0f, [self] { (*self)->Restart(); });
        watch = *self;
    }
    // One step takes the timer out of the pending state, so the cancel below acts on one that is
    // in the list.
    Run(1, 0.5f);
    timers.CancelAllTimers();
    EXPECT_TRUE(watch.expired());
}

TEST_F(Timers, DestroyedComponentStopsStepping)
{
    eng::GameObject& other = engine.CreateGameObject("other");
    TimerComponent& local = other.AddComponent<TimerComponent>();
    int fires = 0;
    local.AddTimer(1.0f, [&] { ++fires; });
    // Only marks the object; it is freed at the end of the next frame. The local reference must
    // not be used after that, and the 2 s run shows that the 1 s timer went with its component.
    engine.Destroy(other);
    Run(4, 0.5f);
    EXPECT_EQ(fires, 0);
}

}  // namespace
