/*
 * Plays timelines by hand and checks what they write and which callbacks they run, in what order.
 * The fixture's helpers make linear tweens on plain floats, some of which note their start,
 * completion and kill in a shared log. A test puts them into a sequence, advances the manager in
 * frames of chosen length, then compares values and log with the timeline worked out on paper.
 * Building comes before the first frame, because a sequence that has begun takes no more members.
 */
#include "platform/tween/TweenManager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using tween::Ease;
using tween::LoopType;
using tween::Sequence;
using tween::Tween;
using tween::TweenManager;

class SequenceTest : public ::testing::Test {
protected:
    // The tween holds a reference to value, so value must live as long as frames are played. Its
    // address doubles as the target, which is how KillTarget(&y) finds the tween later.
    Tween Move(float& value, float end, float duration)
    {
        return m_Tweens.ToFloat([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear)
            .SetTarget(&value);
    }
    // A tween of x that writes down when it starts, completes and is killed.
    Tween Logged(const std::string& name, float& value, float end, float duration)
    {
        return Move(value, end, duration)
            .OnStart([this, name] { log.push_back(name + ".start"); })
            .OnComplete([this, name] { log.push_back(name + ".end"); })
            .OnKill([this, name] { log.push_back(name + ".kill"); });
    }
    void Step(int frames, float dt)
    {
        for (int i = 0; i < frames; ++i) m_Tweens.Update(dt, dt);
    }

    // Declared first and so destroyed last, after the log and floats its callbacks refer to. That
    // works because a manager going down runs neither OnKill nor OnComplete.
    TweenManager m_Tweens;
    std::vector<std::string> log;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

TEST_F(SequenceTest, AppendedTweensRunOneAfterAnotherEvenWithinOneLongFrame)
{
    // Both move x: the second must start from where the first left it, even when one frame
    // jumps over both.
    Sequence seq = m_Tweens.CreateSequence();
    seq.Append(Logged("a", x, 10.0f, 1.0f)).Append(Logged("b", x, 20.0f, 1.0f)).OnComplete([this] {
        log.push_back("seq.end");
    });
    EXPECT_FLOAT_EQ(seq.Duration(), 2.0f);
    // The sequence and its two members count as one active entry.
    EXPECT_EQ(m_Tweens.ActiveCount(), 1u);
    // The first second takes x from 0 to 10, and the remaining 0.5 s is half of b's way from 10 to
    // 20, giving 15. Had b read its start value before a finished, it would go from 0 to 20 and
    // stand at 10.
    Step(1, 1.5f);
    EXPECT_FLOAT_EQ(x, 15.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"a.start", "a.end", "b.start"}));
    Step(1, 1.0f);
    EXPECT_FLOAT_EQ(x, 20.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"a.start", "a.end", "b.start", "b.end", "seq.end"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, JoinInsertIntervalAndCallbacksKeepTheirPlaces)
{
    Sequence seq = m_Tweens.CreateSequence();
    // Insert takes an absolute time and ends here before the timeline does, so it moves nothing:
    // the last Append still starts at 1.5. The length is 1 + 0.5 + 1 = 2.5.
    seq.Append(Move(x, 10.0f, 1.0f))  // 0 .. 1
        .Join(Move(y, 10.0f, 0.5f))   // 0 .. 0.5, alongside
        .AppendInterval(0.5f)         // 1 .. 1.5 nothing
        .AppendCallback([this] { log.push_back("at 1.5"); })
        .Insert(0.25f, Logged("late", z, 4.0f, 0.5f))  // 0.25 .. 0.75
        .Append(Move(x, 0.0f, 1.0f));                  // 1.5 .. 2.5
    EXPECT_FLOAT_EQ(seq.Duration(), 2.5f);

    // This frame ends exactly where the inserted tween begins. It counts as started, but has
    // played no time, so z is still 0.
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(x, 2.5f);
    EXPECT_FLOAT_EQ(y, 5.0f);
    EXPECT_FLOAT_EQ(z, 0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"late.start"}));
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(y, 10.0f);
    EXPECT_FLOAT_EQ(z, 2.0f);
    Step(3, 0.25f);  // 1.25: the interval
    EXPECT_FLOAT_EQ(x, 10.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"late.start", "late.end"}));
    Step(1, 0.25f);  // 1.5
    EXPECT_EQ(log.back(), "at 1.5");
    Step(2, 0.25f);
    EXPECT_FLOAT_EQ(x, 5.0f);
}

TEST_F(SequenceTest, DelaysOfMembersAndOfTheSequenceCount)
{
    Sequence seq = m_Tweens.CreateSequence().SetDelay(1.0f);
    // A member's delay takes up room in the sequence, while the sequence's own delay does not: 0.5
    // + 1 + 1 = 2.5, without the leading second.
    seq.Append(Move(x, 10.0f, 1.0f).SetDelay(0.5f)).Append(Move(y, 10.0f, 1.0f));
    EXPECT_FLOAT_EQ(seq.Duration(), 2.5f);
    Step(1, 1.25f);  // 0.25 into the sequence: x still waits out its own delay
    EXPECT_FLOAT_EQ(x, 0.0f);
    Step(1, 0.75f);  // 1.0 in
    EXPECT_FLOAT_EQ(x, 5.0f);
    Step(1, 1.0f);  // 2.0 in
    EXPECT_FLOAT_EQ(x, 10.0f);
    EXPECT_FLOAT_EQ(y, 5.0f);
}

TEST_F(SequenceTest, RestartLoopsReplayFromTheFirstValuesAndYoyoPlaysBack)
{
    int completes = 0;
    Sequence seq = m_Tweens.CreateSequence();
    // The callback sits at 2.0, the end of the cycle, and so runs once per cycle. On replay the
    // first tween starts from 0 again; reading x afresh would start it at 20 and give 15 at 2.5 s
    // instead of 5.
    seq.Append(Move(x, 10.0f, 1.0f)).Append(Move(x, 20.0f, 1.0f)).AppendCallback([&] { ++completes; }).SetLoops(2);
    Step(5, 0.5f);  // 2.5: second cycle, 0.5 in
    EXPECT_FLOAT_EQ(x, 5.0f);
    EXPECT_EQ(completes, 1);
    Step(3, 0.5f);
    EXPECT_FLOAT_EQ(x, 20.0f);
    EXPECT_EQ(completes, 2);
    EXPECT_FALSE(seq.IsActive());

    Sequence back = m_Tweens.CreateSequence();
    // The second cycle mirrors the first: 2.5 s shows what 1.5 s did, 3.5 s shows what 0.5 s did,
    // and 4.0 s is back at the start value.
    back.Append(Move(y, 10.0f, 1.0f)).Append(Move(y, 20.0f, 1.0f)).SetLoops(2, LoopType::Yoyo);
    Step(5, 0.5f);  // 2.5: on the way back, 0.5 from the end
    EXPECT_FLOAT_EQ(y, 15.0f);
    Step(2, 0.5f);  // 3.5
    EXPECT_FLOAT_EQ(y, 5.0f);
    Step(1, 0.5f);
    EXPECT_FLOAT_EQ(y, 0.0f);
    EXPECT_FALSE(back.IsActive());
}

TEST_F(SequenceTest, KillingASequenceKillsItAsOneAndItsUnfinishedMembersHearIt)
{
    Sequence seq = m_Tweens.CreateSequence();
    seq.Append(Logged("a", x, 1.0f, 0.5f))
        .Append(Logged("b", y, 1.0f, 1.0f))
        .Append(Logged("c", z, 1.0f, 1.0f))
        .OnKill([this] { log.push_back("seq.kill"); });
    // At 0.75 a has completed, b is 0.25 in and c has not begun. A kill is therefore heard by b
    // and c, but not by a, and the sequence reports last.
    Step(1, 0.75f);
    const Tween member = Logged("d", x, 5.0f, 1.0f);
    member.Kill();  // an outsider, for contrast
    log.clear();

    // Any member's target reaches the whole sequence.
    EXPECT_EQ(m_Tweens.KillTarget(&y), 1);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(log, (std::vector<std::string>{"b.kill", "c.kill", "seq.kill"}));
    Step(2, 1.0f);
    EXPECT_FLOAT_EQ(z, 0.0f);
}

TEST_F(SequenceTest, MembersAreControlledThroughTheirSequence)
{
    const Tween a = Move(x, 10.0f, 1.0f);
    Sequence seq = m_Tweens.CreateSequence();
    seq.Append(a);
    EXPECT_TRUE(a.IsActive());
    // Once appended, a tween's own handle still answers queries, but these three calls leave it
    // running. If one of them took effect, x would not be at 5 after the next half second.
    a.Kill();
    a.Pause();
    a.Complete();
    EXPECT_TRUE(a.IsActive());
    Step(1, 0.5f);
    EXPECT_FLOAT_EQ(x, 5.0f);
    seq.Pause();
    EXPECT_FALSE(a.IsPlaying());
    Step(1, 0.5f);
    EXPECT_FLOAT_EQ(x, 5.0f);
    seq.Complete();
    EXPECT_FLOAT_EQ(x, 10.0f);
    EXPECT_FALSE(a.IsActive());
}

TEST_F(SequenceTest, BadBuildsAreRefused)
{
    Sequence seq = m_Tweens.CreateSequence();
    const Tween started = Move(y, 10.0f, 1.0f);
    Step(1, 0.25f);
    seq.Append(started);  // already moving on its own
    seq.Append(seq);      // itself
    Sequence outer = m_Tweens.CreateSequence();
    outer.Append(seq);
    seq.Append(outer);  // would hold its own parent
    EXPECT_FLOAT_EQ(seq.Duration(), 0.0f);

    TweenManager other;
    float w = 0.0f;
    seq.Append(other.ToFloat([&] { return w; }, [&](float v) { w = v; }, 1.0f, 1.0f));  // another manager's
    EXPECT_FLOAT_EQ(seq.Duration(), 0.0f);

    Step(1, 0.25f);
    // Two frames of 0.25 s bring y to 5, so the attempt to append the tween neither stopped it nor
    // restarted it.
    EXPECT_FLOAT_EQ(y, 5.0f);  // still running on its own
    Sequence running = m_Tweens.CreateSequence().AppendInterval(1.0f);
    Step(1, 0.25f);
    running.Append(Move(x, 1.0f, 1.0f)).AppendInterval(3.0f);  // too late: it has begun
    EXPECT_FLOAT_EQ(running.Duration(), 1.0f);
}

TEST_F(SequenceTest, CallbacksMayKillTheSequenceOrStartNewTweensMidWalk)
{
    Tween spawned;
    Sequence seq = m_Tweens.CreateSequence();
    seq.Append(Move(x, 1.0f, 0.5f))
        .AppendCallback([&] {
            spawned = Move(y, 10.0f, 1.0f);
            seq.Kill();
        })
        .Append(Logged("after", z, 1.0f, 0.5f));
    // The frame would cover the whole 1 s timeline, but the kill comes at 0.5. The last member
    // never starts, so it logs a kill without a start and leaves z alone.
    Step(1, 2.0f);  // one frame over the whole timeline: the walk stops at the kill
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"after.kill"}));
    EXPECT_FLOAT_EQ(z, 0.0f);
    EXPECT_TRUE(spawned.IsActive());
    // The spawned tween is not a member, so it outlives the kill. It took nothing from the 2 s
    // frame it was created in: this half second alone brings y to 5.
    Step(1, 0.5f);
    EXPECT_FLOAT_EQ(y, 5.0f);
}

TEST_F(SequenceTest, NestedSequencesPlayInsideTheirParent)
{
    Sequence inner = m_Tweens.CreateSequence();
    inner.Append(Move(y, 10.0f, 1.0f)).Append(Move(y, 0.0f, 1.0f));
    Sequence outer = m_Tweens.CreateSequence();
    outer.Append(Move(x, 10.0f, 1.0f)).Append(inner).SetLoops(2);
    EXPECT_FLOAT_EQ(outer.Duration(), 3.0f);
    // The inner sequence is 2 s long and starts at 1.0, so at 2.0 it is at its turning point, with
    // y at 10.
    Step(4, 0.5f);  // 2.0: inner is half done
    EXPECT_FLOAT_EQ(x, 10.0f);
    EXPECT_FLOAT_EQ(y, 10.0f);
    Step(2, 0.5f);  // 3.0: second cycle begins from the start values
    EXPECT_FLOAT_EQ(x, 0.0f);
    // 5.5 is 2.5 into the second cycle and 1.5 into inner, half way down from 10 to 0.
    Step(5, 0.5f);  // 5.5
    EXPECT_FLOAT_EQ(y, 5.0f);
    EXPECT_TRUE(outer.IsActive());
    Step(1, 0.5f);
    EXPECT_FALSE(outer.IsActive());
}

// The kill-cam's build: the game speed dips and recovers while the bullet flies, all on one
// scaled timeline whose own tweens change the game speed it runs on.
TEST_F(SequenceTest, ATimelineOfStartActionsAndValueStepsAsTheKillCamUsesIt)
{
    float speed = 1.0f;
    float fov = 60.0f;
    bool bulletShown = false;
    Sequence seq = m_Tweens.CreateSequence();
    seq.Insert(0.0f,
               m_Tweens.Value(0.075f, 1.0f, 0.1f, [&](float v) { speed = v; }).SetEase(Ease::InOutQuad).OnComplete([&] {
                   speed = 1.0f;
               }))
        .Insert(0.035f, m_Tweens.Value(0.0f, 1.0f, 0.9f, [](float) {}).OnStart([&] { bulletShown = true; }))
        .Insert(1.035f, Move(fov, 40.0f, 2.5f));
    // A frame of no length still starts what lies at time 0 and writes its first value, but does
    // not reach 0.035.
    m_Tweens.Update(0.0f, 0.0f);
    EXPECT_FLOAT_EQ(speed, 0.075f);
    EXPECT_FALSE(bulletShown);
    m_Tweens.Update(0.05f, 0.05f);
    // Half way through, InOutQuad gives 0.5: 0.075 + 0.925 * 0.5 = 0.5375.
    EXPECT_NEAR(speed, 0.5375f, 1e-5f);
    EXPECT_TRUE(bulletShown);
    m_Tweens.Update(0.98f, 0.98f);  // 1.03 s
    EXPECT_FLOAT_EQ(speed, 1.0f);
    EXPECT_FLOAT_EQ(fov, 60.0f);  // begins only at 1.035, reading the lens as it is then
    fov = 50.0f;
    // The clock reaches 2.285, which is 1.25 into the 2.5 s move. Half way from 50 to 40 is 45; a
    // start value of 60 read at build time would give 50.
    m_Tweens.Update(1.255f, 1.255f);
    EXPECT_NEAR(fov, 45.0f, 1e-4f);
}

}  // namespace
