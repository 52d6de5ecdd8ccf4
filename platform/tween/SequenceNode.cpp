/*
 * Plays a list of child tweens and callbacks, sorted by start time, as one timeline. Render turns
 * a position into a loop and a time, and Walk carries the children from the last rendered time to
 * the new one. The done flags keep an entry from running twice in a pass and are cleared when a
 * new forward pass begins. A callback may kill the sequence, so Walk checks after each call out
 * and Render stops when it reports false.
 */
#include "platform/tween/SequenceNode.h"

#include <algorithm>

namespace tween::detail {

// Starts empty and grows as entries are placed. Under kDefaultEase a 4-second timeline would
// already stand at 3 seconds halfway through.
SequenceNode::SequenceNode() : TweenNode(0.0f) { SetEase(Ease::Linear); }

// Entries with equal times stay in the order they were added, because upper_bound lands behind
// them. On a timeline of length 2, appending a 1-second child puts it at 2 and makes the length 3;
// a Join after that also starts at 2. Inserting past the end leaves a gap.
void SequenceNode::Place(double at, Entry entry)
{
    at = std::max(0.0, at);
    entry.at = at;
    const auto pos =
        std::upper_bound(m_Entries.begin(), m_Entries.end(), at, [](double t, const Entry& e) { return t < e.at; });
    const double end = at + (entry.node ? entry.node->Span() : 0.0);
    m_Entries.insert(pos, std::move(entry));
    SetLength(std::max(Duration(), end));
    m_LastAt = at;
}

void SequenceNode::Append(TweenNode& child) { Place(Duration(), Entry{0.0, &child, nullptr, false}); }

void SequenceNode::Join(TweenNode& child) { Place(m_LastAt, Entry{0.0, &child, nullptr, false}); }

void SequenceNode::Insert(double at, TweenNode& child) { Place(at, Entry{0.0, &child, nullptr, false}); }

// Adds no entry, only length. After an interval of 1 on a length of 2, Join starts at 2, alongside
// the interval, and Append at 3. A negative interval counts as 0.
void SequenceNode::AppendInterval(double seconds)
{
    m_LastAt = Duration();
    SetLength(Duration() + std::max(0.0, seconds));
}

void SequenceNode::AppendCallback(Callback cb) { Place(Duration(), Entry{0.0, nullptr, std::move(cb), false}); }

bool SequenceNode::UsesTarget(const void* target) const
{
    if (TweenNode::UsesTarget(target)) return true;
    return std::any_of(m_Entries.begin(), m_Entries.end(),
                       [target](const Entry& e) { return e.node && e.node->UsesTarget(target); });
}

void SequenceNode::CollectAll(std::vector<TweenNode*>& out)
{
    for (const Entry& e : m_Entries) {
        if (e.node) e.node->CollectAll(out);
    }
    out.push_back(this);
}

// Children come before the sequence itself, so whoever goes through the list in order reaches the
// members first.
void SequenceNode::CollectUnfinished(std::vector<TweenNode*>& out)
{
    for (const Entry& e : m_Entries) {
        if (e.node && !e.done) e.node->CollectUnfinished(out);
    }
    out.push_back(this);
}

// Clamped, so an overshooting ease cannot carry the timeline past either end.
double SequenceNode::TimelineTime(const Position& at) const
{
    const double length = Duration();
    if (length <= 0.0) return 0.0;
    return std::clamp(Progress(at), 0.0, 1.0) * length;
}

void SequenceNode::ResetPass()
{
    for (Entry& e : m_Entries) e.done = false;
}

void SequenceNode::RewindChildren()
{
    // Latest first, so that where two entries drive one value the earliest one's start wins.
    for (auto it = m_Entries.rbegin(); it != m_Entries.rend(); ++it) {
        if (it->node && it->node->Started()) it->node->Rewind();
    }
}

void SequenceNode::Rewind()
{
    ResetClock();
    m_LastLoop = 0;
    m_LastTime = 0.0;
    // The clock is reset in any case, but before the first frame there are no child values to put
    // back.
    if (!Started()) return;
    RewindChildren();
    ResetPass();
}

bool SequenceNode::Walk(double from, double to, bool forward)
{
    // An empty stretch goes this way too, so entries at time 0 are reached even when the timeline
    // has no length.
    if (to >= from) {
        for (Entry& e : m_Entries) {
            if (e.at > to + kTimeEpsilon) break;
            if (e.done) continue;
            if (!e.node) {
                e.done = true;
                if (forward && e.callback) {
                    // Calling through a copy keeps the function alive during the call, whatever
                    // happens to the entry.
                    const Callback call = e.callback;
                    call();
                    if (IsDead()) return false;
                }
                continue;
            }
            // A long frame still lands a child exactly on its end: for a 1-second entry at 2,
            // walking to 2.5 gives 0.5 and walking to 5 gives 1.
            const double local = std::min(std::max(0.0, to - e.at), e.node->Span());
            const bool ended = e.node->Goto(local, forward);
            if (IsDead()) return false;
            if (ended) {
                e.done = true;
                if (forward) {
                    e.node->FireComplete();
                    if (IsDead()) return false;
                }
            }
        }
        return true;
    }
    // Played backwards (the return leg of a yoyo): values only, latest entries first.
    for (auto it = m_Entries.rbegin(); it != m_Entries.rend(); ++it) {
        if (!it->node || !it->node->Started()) continue;
        // Only entries the stretch [to, from] passes through; an earlier entry must not lay its
        // end value over a later one that drives the same value.
        const double span = it->node->Span();
        // Walking from 3 back to 1.5 skips a 1-second entry at 0, which ended before the stretch,
        // and takes one at 2 back to its start.
        if (it->at > from + kTimeEpsilon || it->at + span < to - kTimeEpsilon) continue;
        const double local = std::clamp(to - it->at, 0.0, span);
        it->node->Goto(local, false);
        if (IsDead()) return false;
    }
    return true;
}

void SequenceNode::Render(const Position& to, bool forward)
{
    const double length = Duration();
    const double target = TimelineTime(to);
    if (to.Loop <= m_LastLoop) {
        if (!Walk(m_LastTime, target, forward)) return;
    } else {
        // The pass left open by the last frame is finished first: at the full length if it ran
        // forward, at 0 if backward.
        const double end = PlaysForward(m_LastLoop) ? length : 0.0;
        if (!Walk(m_LastTime, end, forward)) return;
        // A long run of short cycles inside one frame: only the last few can leave a trace.
        std::int64_t loop = std::max(m_LastLoop + 1, to.Loop - 2);
        // Going from loop 0 to loop 10 plays loops 8, 9 and 10. Each sets its own start and
        // direction, so it does not depend on the ones passed over.
        for (; loop <= to.Loop; ++loop) {
            const bool ahead = PlaysForward(loop);
            // Restart puts the children back to their starting values. Other loop types leave the
            // values alone and only clear the done flags, and only for a forward pass, as the
            // backward walk does not read them.
            if (GetLoopType() == LoopType::Restart) {
                RewindChildren();
                ResetPass();
            } else if (ahead) {
                ResetPass();
            }
            const double start = ahead ? 0.0 : length;
            m_LastLoop = loop;
            m_LastTime = start;
            const double stop = loop == to.Loop ? target : (ahead ? length : 0.0);
            if (!Walk(start, stop, forward)) return;
        }
    }
    m_LastLoop = to.Loop;
    m_LastTime = target;
}

}  // namespace tween::detail
