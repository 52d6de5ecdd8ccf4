/*
 * Pins down how a single tween behaves: when it reads its start value, how time, delay, loops and
 * pauses move it, and which callbacks end it. The tests drive the manager by hand with frames of
 * known length, and mostly use linear tweens so that the expected value is simple arithmetic.
 * Handles are held next to the tweens they name and are also used after the tween, its slot or its
 * manager is gone. Later tests change tweens from inside their own callbacks, while an update is
 * going on.
 */
#include "platform/tween/TweenManager.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace {

using tween::Ease;
using tween::LoopType;
using tween::Tween;
using tween::TweenManager;

class TweenTest : public ::testing::Test {
protected:
    // A linear tween of x, so values can be read off the clock.
    Tween MoveX(float end, float duration)
    {
        // The getter supplies the start value only when the tween begins, not here. The target is
        // just an address to find the tween by; the writing goes through the setter.
        return m_Tweens.ToFloat([this] { return x; }, [this](float v) { x = v; }, end, duration)
            .SetEase(Ease::Linear)
            .SetTarget(&x);
    }
    Tween MoveY(float end, float duration)
    {
        return m_Tweens.ToFloat([this] { return y; }, [this](float v) { y = v; }, end, duration)
            .SetEase(Ease::Linear)
            .SetTarget(&y);
    }
    // Frames of the same scaled and real time.
    void Step(int frames, float dt)
    {
        for (int i = 0; i < frames; ++i) m_Tweens.Update(dt, dt);
    }

    TweenManager m_Tweens;
    float x = 0.0f;
    float y = 0.0f;
};

TEST_F(TweenTest, ATweenWithNoEaseGivenUsesOutQuad)
{
    m_Tweens.ToFloat([this] { return x; }, [this](float v) { x = v; }, 1.0f, 1.0f);
    Step(1, 0.5f);
    // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75, where a linear tween would give 0.5.
    EXPECT_FLOAT_EQ(x, 0.75f);
}

TEST_F(TweenTest, StartValueIsReadOnTheFirstFrameAfterTheDelay)
{
    x = 5.0f;
    int starts = 0;
    MoveX(10.0f, 1.0f).SetDelay(1.0f).OnStart([&] { ++starts; });
    x = 2.0f;  // moved by someone else before the tween begins
    Step(1, 0.5f);
    EXPECT_FLOAT_EQ(x, 2.0f);
    EXPECT_EQ(starts, 0);
    Step(1, 0.5f);  // the delay runs out: the tween begins from where x stands now
    EXPECT_FLOAT_EQ(x, 2.0f);
    EXPECT_EQ(starts, 1);
    // Half way from 2 to 10 is 6. A start value taken at creation, 5, would give 7.5.
    Step(1, 0.5f);
    EXPECT_FLOAT_EQ(x, 6.0f);
    Step(1, 0.5f);
    EXPECT_FLOAT_EQ(x, 10.0f);
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, TimeLeftOverFromTheDelayMovesTheTween)
{
    MoveX(10.0f, 1.0f).SetDelay(0.25f);
    // 0.25 s of the frame pays off the delay and the other 0.5 s moves x half way. Dropping the
    // rest would leave x at 0.
    Step(1, 0.75f);
    EXPECT_FLOAT_EQ(x, 5.0f);
}

// Every way of stopping a tween early, and which callback it must run.
struct StopCase {
    const char* name;
    // Receives the manager, the handle and the target, so one signature fits each way of stopping;
    // a case uses the one it needs.
    std::function<void(TweenManager&, const Tween&, const void*)> stop;
    // True if the stop jumps to the end value and runs OnComplete, false if it leaves the value
    // where it is and runs OnKill.
    bool completes;
};

const StopCase kStopCases[] = {
    {"Kill", [](TweenManager&, const Tween& t, const void*) { t.Kill(); }, false},
    {"KillTarget", [](TweenManager& m, const Tween&, const void* target) { m.KillTarget(target); }, false},
    {"KillAll", [](TweenManager& m, const Tween&, const void*) { m.KillAll(); }, false},
    {"Kill(true)", [](TweenManager&, const Tween& t, const void*) { t.Kill(true); }, true},
    {"KillTarget(true)", [](TweenManager& m, const Tween&, const void* target) { m.KillTarget(target, true); }, true},
    {"KillAll(true)", [](TweenManager& m, const Tween&, const void*) { m.KillAll(true); }, true},
    {"Complete", [](TweenManager&, const Tween& t, const void*) { t.Complete(); }, true},
};

TEST_F(TweenTest, StoppingEarlyRunsOnlyOnKillAndCompletingRunsOnlyOnCompleteOnce)
{
    for (const StopCase& c : kStopCases) {
        SCOPED_TRACE(c.name);
        x = 0.0f;
        int completes = 0;
        int kills = 0;
        const Tween t = MoveX(10.0f, 1.0f).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
        Step(1, 0.25f);
        // A quarter of the way x is 2.5, so a stop that completes (10) and one that only kills
        // (2.5) can be told apart by the value alone.
        c.stop(m_Tweens, t, &x);
        EXPECT_FALSE(t.IsActive());
        EXPECT_FLOAT_EQ(x, c.completes ? 10.0f : 2.5f);
        // Nothing more happens: not on later frames, not on a second stop.
        Step(2, 0.25f);
        // The tween has ended by now, so both calls must leave the counters as they are.
        t.Kill();
        t.Complete();
        EXPECT_FLOAT_EQ(x, c.completes ? 10.0f : 2.5f);
        EXPECT_EQ(completes, c.completes ? 1 : 0);
        EXPECT_EQ(kills, c.completes ? 0 : 1);
    }
}

TEST_F(TweenTest, RunningToTheEndCompletesOnceAndLeavesTheManager)
{
    int completes = 0;
    int kills = 0;
    // Starts as true so that the check for false also proves that the callback wrote it.
    bool activeInsideOnComplete = true;
    Tween t;
    // The callback reads the handle through a reference, so t has to exist before the tween is
    // made. By the time OnComplete runs, the handle already counts as inactive.
    t = MoveX(1.0f, 0.5f).OnComplete([&] {
        ++completes;
        activeInsideOnComplete = t.IsActive();
    });
    t.OnKill([&] { ++kills; });
    // Two of these frames reach 0.5 s; the other two show that nothing runs a second time.
    Step(4, 0.25f);
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 0);
    EXPECT_FALSE(activeInsideOnComplete);
    EXPECT_EQ(m_Tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, CompletingBeforeTheFirstFrameStillStartsAndEnds)
{
    x = 3.0f;
    int starts = 0;
    int completes = 0;
    // Completing during the delay does not skip the start: OnStart runs once, then x takes its end
    // value and OnComplete runs.
    MoveX(7.0f, 1.0f).SetDelay(5.0f).OnStart([&] { ++starts; }).OnComplete([&] { ++completes; }).Complete();
    EXPECT_FLOAT_EQ(x, 7.0f);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, UnscaledTweensRunAtGameSpeedZeroWhileScaledOnesStandStill)
{
    const Tween scaled = MoveX(10.0f, 1.0f);
    const Tween real = MoveY(10.0f, 1.0f).SetUnscaled();
    // The first argument is scaled time, the second real time. Two frames give the unscaled tween
    // 0.5 s and the scaled one nothing.
    for (int i = 0; i < 2; ++i) m_Tweens.Update(0.0f, 0.25f);
    EXPECT_FLOAT_EQ(x, 0.0f);
    EXPECT_FLOAT_EQ(y, 5.0f);
    for (int i = 0; i < 2; ++i) m_Tweens.Update(0.0f, 0.25f);
    EXPECT_TRUE(scaled.IsActive());
    EXPECT_FALSE(real.IsActive());
    // Slow motion: the scaled one moves a tenth as fast.
    m_Tweens.Update(0.05f, 0.5f);
    EXPECT_FLOAT_EQ(x, 0.5f);
}

TEST_F(TweenTest, TimeScaleAndPauseChangeOnlyTheirOwnTween)
{
    Tween half = MoveX(10.0f, 1.0f).SetTimeScale(0.5f);
    const Tween paused = MoveY(10.0f, 1.0f);
    paused.Pause();
    EXPECT_TRUE(paused.IsActive());
    EXPECT_FALSE(paused.IsPlaying());
    // At half speed 0.5 s counts as 0.25 s, so x is at 2.5. The next such frame brings it to 5,
    // where a time scale of 0 then holds it.
    Step(1, 0.5f);
    EXPECT_FLOAT_EQ(x, 2.5f);
    EXPECT_FLOAT_EQ(y, 0.0f);
    paused.Play();
    Step(1, 0.5f);
    EXPECT_FLOAT_EQ(y, 5.0f);
    half.SetTimeScale(0.0f);  // as a paused opening path: frozen, not ended
    Step(4, 0.5f);
    EXPECT_FLOAT_EQ(x, 5.0f);
    EXPECT_TRUE(half.IsActive());
}

TEST_F(TweenTest, PauseTargetAndPlayTargetReachOnlyThatTargetsTweens)
{
    MoveX(10.0f, 1.0f);
    MoveY(10.0f, 1.0f);
    // The return value is the number of tweens reached.
    EXPECT_EQ(m_Tweens.PauseTarget(&x), 1);
    Step(1, 0.5f);
    EXPECT_FLOAT_EQ(x, 0.0f);
    EXPECT_FLOAT_EQ(y, 5.0f);
    EXPECT_EQ(m_Tweens.PlayTarget(&x), 1);
    Step(1, 0.5f);
    EXPECT_FLOAT_EQ(x, 5.0f);
}

struct LoopCase {
    LoopType type;
    // Number of cycles in all, not of repeats after the first; -1 means endless.
    int loops;
    float time;      // seconds played (in 0.25 s frames)
    float expected;  // x, tweened from 0 to 10 over 1 s, linear
    bool active;
};

TEST_F(TweenTest, RestartAndYoyoLoops)
{
    // In a yoyo every second cycle runs backwards: 1.25 s is 0.25 into the second, so x is 10 -
    // 2.5 = 7.5. An even number of cycles therefore ends on the start value and an odd one on the
    // end value.
    const LoopCase cases[] = {
        {LoopType::Restart, 2, 0.5f, 5.0f, true},
        {LoopType::Restart, 2, 1.25f, 2.5f, true},   // second cycle from the start again
        {LoopType::Restart, 2, 2.0f, 10.0f, false},  // ends on the end value
        {LoopType::Yoyo, 2, 1.25f, 7.5f, true},      // on the way back
        {LoopType::Yoyo, 2, 2.0f, 0.0f, false},      // back where it began
        {LoopType::Yoyo, 3, 3.0f, 10.0f, false},
        {LoopType::Yoyo, -1, 100.5f, 5.0f, true},  // endless never ends
        {LoopType::Restart, -1, 100.25f, 2.5f, true},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "loops " << c.loops << " at " << c.time);
        // The previous case may have left an endless tween running, which would go on writing x
        // alongside the new one.
        m_Tweens.KillAll();
        x = 0.0f;
        const Tween t = MoveX(10.0f, 1.0f).SetLoops(c.loops, c.type);
        // The times are multiples of 0.25, which floats hold exactly, so the division gives a
        // whole number and the cast loses no frame.
        Step(static_cast<int>(c.time / 0.25f), 0.25f);
        EXPECT_FLOAT_EQ(x, c.expected);
        EXPECT_EQ(t.IsActive(), c.active);
    }
}

TEST_F(TweenTest, CompletingAnEndlessYoyoFinishesTheCycleItIsIn)
{
    int completes = 0;
    const Tween t = MoveX(10.0f, 1.0f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completes; });
    Step(5, 0.25f);  // 1.25 s: in the second cycle, coming back
    EXPECT_EQ(t.CompletedLoops(), 1);
    // The end of a backward cycle is the start value, so completing here lands on 0 and not on 10.
    t.Complete();
    EXPECT_FLOAT_EQ(x, 0.0f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, FloatFrameTimesEndATweenOnTheFrameItsDurationIsReached)
{
    bool done = false;
    MoveX(1.0f, 0.3f).OnComplete([&] { done = true; });
    Step(2, 0.1f);
    EXPECT_FALSE(done);
    // Added up exactly, three times 0.1f is about 0.3000000045, a hair under 0.3f at about
    // 0.3000000119. The tween must still end on this third frame and not wait for a fourth.
    Step(1, 0.1f);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(x, 1.0f);
}

TEST_F(TweenTest, ZeroOrNegativeDurationEndsOnTheFirstFrameEvenAtGameSpeedZero)
{
    for (const float duration : {0.0f, -0.3f}) {
        x = 0.0f;
        int completes = 0;
        MoveX(4.0f, duration).OnComplete([&] { ++completes; });
        EXPECT_FLOAT_EQ(x, 0.0f);  // nothing happens before the step
        // Even a frame of no length ends it, so a tween without duration cannot hang while the
        // game is frozen.
        m_Tweens.Update(0.0f, 0.0f);
        EXPECT_FLOAT_EQ(x, 4.0f);
        EXPECT_EQ(completes, 1);
    }
    // Endless loops of nothing would never let go; they end too.
    const Tween endless = MoveX(1.0f, 0.0f).SetLoops(-1);
    Step(1, 0.1f);
    EXPECT_FALSE(endless.IsActive());
}

TEST_F(TweenTest, ProgressQueries)
{
    const Tween t = MoveX(10.0f, 2.0f).SetLoops(3).SetDelay(1.0f);
    EXPECT_FLOAT_EQ(t.Duration(), 2.0f);
    // True asks for all loops together: 3 * 2 = 6. The delay is not part of it.
    EXPECT_FLOAT_EQ(t.Duration(true), 6.0f);
    Step(1, 0.5f);  // still in the delay
    EXPECT_FLOAT_EQ(t.Elapsed(true), 0.0f);
    // 3.5 s in all, less the 1 s delay, is 2.5 s: one cycle of 2 s done and 0.5 s into the next.
    // That is 0.25 of this cycle and 2.5 / 6 of the whole.
    Step(6, 0.5f);  // 2.5 s after the delay
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.5f);
    EXPECT_FLOAT_EQ(t.Elapsed(true), 2.5f);
    EXPECT_FLOAT_EQ(t.ElapsedPercentage(), 0.25f);
    EXPECT_NEAR(t.ElapsedPercentage(true), 2.5f / 6.0f, 1e-6f);
    EXPECT_EQ(t.CompletedLoops(), 1);
    EXPECT_EQ(t.Target(), &x);
}

TEST_F(TweenTest, KillTargetCountsAndANullTargetMatchesNothing)
{
    MoveX(1.0f, 1.0f);
    MoveX(2.0f, 1.0f);
    // Has no target set, so it would be the one to fall if a null target matched tweens without
    // one.
    const Tween loose = m_Tweens.Value(0.0f, 1.0f, 1.0f, [](float) {});
    EXPECT_TRUE(m_Tweens.IsTweening(&x));
    EXPECT_FALSE(m_Tweens.IsTweening(nullptr));
    EXPECT_EQ(m_Tweens.KillTarget(nullptr), 0);
    EXPECT_TRUE(loose.IsActive());
    EXPECT_EQ(m_Tweens.KillTarget(&x), 2);
    EXPECT_FALSE(m_Tweens.IsTweening(&x));
    EXPECT_EQ(m_Tweens.ActiveCount(), 1u);
}

TEST_F(TweenTest, AStaleHandleDoesNothingToTheTweenThatReusedItsSlot)
{
    const Tween old = MoveX(1.0f, 0.25f);
    // Ends the first tween, which frees its slot for the next one.
    Step(1, 0.25f);
    ASSERT_FALSE(old.IsActive());

    int kills = 0;
    const Tween fresh = MoveY(10.0f, 1.0f).OnKill([&] { ++kills; });
    EXPECT_EQ(fresh.Id().Index, old.Id().Index);  // the slot is reused...
    EXPECT_FALSE(fresh == old);                   // ...under a new generation
    old.Kill();
    old.Complete();
    old.Pause();
    // The setters are called on a non-const copy, which carries the same stale id. If they reached
    // the new tween, the 5 s delay would keep y at 0 below and FAIL would run once it completed.
    Tween(old).SetDelay(5.0f).SetEase(Ease::InExpo).OnComplete([] { FAIL(); });
    EXPECT_FALSE(old.IsActive());
    EXPECT_FLOAT_EQ(old.Elapsed(), 0.0f);
    Step(1, 0.5f);
    EXPECT_FLOAT_EQ(y, 5.0f);
    EXPECT_TRUE(fresh.IsPlaying());
    EXPECT_EQ(kills, 0);

    // A handle that was never given a tween must behave like a stale one.
    const Tween none;
    none.Kill();
    EXPECT_FALSE(none.IsActive());
}

// Does not use the fixture, whose own manager would still be alive when Current() is expected to
// be null.
TEST(TweenHandles, AHandleThatOutlivesItsManagerIsHarmless)
{
    float v = 0.0f;
    bool called = false;
    // Declared outside the block so that the handle outlives the manager.
    Tween t;
    {
        TweenManager m;
        t = m.ToFloat([&] { return v; }, [&](float nv) { v = nv; }, 1.0f, 1.0f)
                .OnKill([&] { called = true; })
                .OnComplete([&] { called = true; });
        EXPECT_EQ(TweenManager::Current(), &m);
    }
    EXPECT_EQ(TweenManager::Current(), nullptr);
    EXPECT_FALSE(t.IsActive());
    t.Kill();
    t.Complete();
    EXPECT_FALSE(called);  // a manager going down ends its tweens silently
}

TEST_F(TweenTest, KillingALaterTweenFromACallbackStopsItBeforeItMoves)
{
    int kills = 0;
    Tween later;
    // Made first and so updated first: its callback kills the other tween before that one gets its
    // turn in the same frame, and y is never written.
    MoveX(1.0f, 1.0f).OnUpdate([&] { later.Kill(); });
    later = MoveY(10.0f, 1.0f).OnKill([&] { ++kills; });
    Step(1, 0.5f);
    EXPECT_FLOAT_EQ(y, 0.0f);
    EXPECT_FALSE(later.IsActive());
    EXPECT_EQ(kills, 1);
}

TEST_F(TweenTest, ATweenStartedFromOnCompleteMovesFromTheNextFrame)
{
    Tween next;
    MoveX(1.0f, 0.25f).OnComplete([&] { next = MoveY(10.0f, 1.0f); });
    // The new tween is created during this update but takes no time from it, so y stays at 0. The
    // next 0.25 s then gives 2.5.
    Step(1, 0.25f);
    ASSERT_TRUE(next.IsActive());
    EXPECT_FLOAT_EQ(y, 0.0f);
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(y, 2.5f);
}

TEST_F(TweenTest, ATweenMayKillOrCompleteItselfFromItsOwnCallbacks)
{
    int kills = 0;
    int completes = 0;
    Tween self;
    // The value is written before OnUpdate runs, so x keeps the 2.5 of the first frame when the
    // callback kills the tween.
    self = MoveX(10.0f, 1.0f).OnUpdate([&] { self.Kill(); }).OnKill([&] { ++kills; }).OnComplete([&] { ++completes; });
    Step(3, 0.25f);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(completes, 0);
    EXPECT_FLOAT_EQ(x, 2.5f);

    Tween other;
    other = MoveY(10.0f, 1.0f)
                .OnUpdate([&] { other.Complete(); })  // runs again inside the Complete: no recursion
                .OnComplete([&] { ++completes; });
    Step(1, 0.25f);
    EXPECT_EQ(completes, 1);
    EXPECT_FLOAT_EQ(y, 10.0f);
}

TEST_F(TweenTest, ACallbackMayReplaceItselfOrKillEverything)
{
    int updates = 0;
    Tween t;
    t = MoveX(10.0f, 1.0f).OnUpdate([&] {
        ++updates;
        // Replacing the running callback destroys the old one; that must not pull it from
        // under its own feet.
        const std::string big(200, 'x');
        // The string is held by value and is too long for the usual in-place buffer, so the new
        // callback owns heap memory. It first runs on the next frame: 1 + 200 = 201.
        t.OnUpdate([&, big] { updates += static_cast<int>(big.size()); });
    });
    Step(1, 0.25f);
    Step(1, 0.25f);
    EXPECT_EQ(updates, 201);

    int kills = 0;
    // Runs while the manager is walking its tweens. t still has time left and the bystander's turn
    // has not come yet, so both end through KillAll and not by running out.
    MoveY(1.0f, 0.25f).OnComplete([&] { m_Tweens.KillAll(); });
    const Tween bystander = m_Tweens.Value(0.0f, 1.0f, 5.0f, [](float) {}).OnKill([&] { ++kills; });
    Step(1, 0.25f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(bystander.IsActive());
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(m_Tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, VectorsAndColoursMoveInAStraightLine)
{
    glm::vec3 pos(1.0f, 2.0f, 3.0f);
    glm::vec4 colour(1.0f);
    glm::vec2 size(100.0f, 45.0f);
    m_Tweens.ToVec3([&] { return pos; }, [&](glm::vec3 v) { pos = v; }, glm::vec3(3.0f, 2.0f, -1.0f), 1.0f)
        .SetEase(Ease::Linear);
    m_Tweens.ToVec4([&] { return colour; }, [&](glm::vec4 v) { colour = v; }, glm::vec4(0.0f), 1.0f)
        .SetEase(Ease::Linear);
    m_Tweens.ToVec2([&] { return size; }, [&](glm::vec2 v) { size = v; }, glm::vec2(300.0f, 45.0f), 1.0f)
        .SetEase(Ease::Linear);
    Step(1, 0.5f);
    // The middle between start and end is taken for each component: (1 + 3) / 2, (2 + 2) / 2 and
    // (3 - 1) / 2. These numbers are exact in floats, so plain equality holds.
    EXPECT_EQ(pos, glm::vec3(2.0f, 2.0f, 1.0f));
    EXPECT_EQ(colour, glm::vec4(0.5f));
    EXPECT_EQ(size, glm::vec2(200.0f, 45.0f));
}

TEST_F(TweenTest, RotationsTakeTheShorterArc)
{
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    struct Case {
        float endDegrees;
        float halfwayDegrees;
    };
    // 270 degrees one way is 90 the other way, so half of the shorter arc is -45. Taking the long
    // way would give 135.
    for (const Case c : {Case{90.0f, 45.0f}, Case{270.0f, -45.0f}}) {
        glm::quat rot(1.0f, 0.0f, 0.0f, 0.0f);
        m_Tweens
            .ToQuat([&] { return rot; }, [&](glm::quat q) { rot = q; }, glm::angleAxis(glm::radians(c.endDegrees), up),
                    1.0f)
            .SetEase(Ease::Linear);
        Step(1, 0.5f);
        const glm::quat expected = glm::angleAxis(glm::radians(c.halfwayDegrees), up);
        // A quaternion and its negative are the same rotation, hence the absolute value: 1 means
        // equal either way.
        EXPECT_NEAR(std::abs(glm::dot(rot, expected)), 1.0f, 1e-5f) << c.endDegrees;
        EXPECT_NEAR(glm::length(rot), 1.0f, 1e-5f);
        // The tween is only half done and refers to rot, which goes out of scope with this pass.
        // Left alive, it would write to it in the next pass's Step.
        m_Tweens.KillAll();
    }
}

TEST_F(TweenTest, ACustomCurveReplacesTheEase)
{
    MoveX(10.0f, 1.0f).SetEase([](float t) { return t * t * t; });
    Step(1, 0.5f);
    // 0.5 cubed is 0.125, and an eighth of 10 is 1.25.
    EXPECT_FLOAT_EQ(x, 1.25f);
}

// A toast's show cycle of 2 s: 0.5 s in, 1 s held, 0.5 s out, all on real time, chained from the
// completion callbacks, while the game crawls in slow motion.
TEST_F(TweenTest, AToastCycleRunsOnRealTimeThroughSlowMotion)
{
    float alpha = 0.0f;
    bool hidden = false;
    auto fade = [&](float to, float duration) {
        return m_Tweens.ToFloat([&] { return alpha; }, [&](float a) { alpha = a; }, to, duration)
            .SetEase(Ease::Linear)
            .SetUnscaled()
            .SetTarget(&alpha);
    };
    // The fade-out is created only when the fade-in completes, so its 1 s delay is the hold time.
    // It reads alpha once that delay is over, when it is still 1.
    fade(1.0f, 0.5f).OnComplete([&] { fade(0.0f, 0.5f).SetDelay(1.0f).OnComplete([&] { hidden = true; }); });

    std::vector<float> seen;
    for (int frame = 0; frame < 8; ++frame) {
        // Eight frames are 2 s of real time but only 0.2 s of game time, so a fade on scaled time
        // would not even finish coming in.
        m_Tweens.Update(0.025f, 0.25f);
        seen.push_back(alpha);
    }
    // Two frames fade in, four hold and two fade out. The sixth frame uses up the delay exactly,
    // so alpha is still 1 there and falls from the seventh.
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.5f, 0.0f}));
    EXPECT_TRUE(hidden);
}

}  // namespace
