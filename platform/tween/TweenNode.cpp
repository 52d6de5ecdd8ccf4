/*
 * Holds one tween's clock and turns a time into a value. Goto is the path through it: it stores
 * the time, waits out the delay, starts the tween once, lets Locate find the cycle and hands the
 * position to the subclass's Render, which asks Progress for the eased fraction. Started and dead
 * flags gate these steps, since callbacks run in between.
 */
#include "platform/tween/TweenNode.h"

#include <algorithm>
#include <cmath>

namespace tween::detail {
namespace {

// NaN, infinities and negatives become 0, so later time arithmetic stays finite.
double SaneSeconds(float seconds)
{
    return std::isfinite(seconds) && seconds > 0.0f ? static_cast<double>(seconds) : 0.0;
}

}  // namespace

TweenNode::TweenNode(float duration) : m_Duration(SaneSeconds(duration)) {}

void TweenNode::SetEase(Ease ease)
{
    m_Ease = ease;
    // Progress prefers a curve to the ease, so a leftover one would hide the new ease.
    m_Curve = nullptr;
}

void TweenNode::SetCurve(EaseFunction curve) { m_Curve = std::move(curve); }

void TweenNode::SetDelay(float seconds)
{
    if (!TimingLocked()) m_Delay = SaneSeconds(seconds);
}

void TweenNode::SetLoops(int loops, LoopType type)
{
    if (TimingLocked()) return;
    // 0 becomes 1 and -5 becomes -1; past this line, any negative count means endless.
    m_Loops = loops < 0 ? -1 : std::max(loops, 1);
    m_LoopType = type;
}

void TweenNode::SetTimeScale(float scale) { m_TimeScale = std::isfinite(scale) ? std::max(scale, 0.0f) : 1.0f; }

int TweenNode::EffectiveLoops() const
{
    if (m_LoopOverride > 0) return m_LoopOverride;
    // Endless cycles of nothing, or endless cycles inside a sequence, would never let go.
    if (m_Loops < 0 && (m_Duration <= 0.0 || m_Parent != nullptr)) return 1;
    return m_Loops;
}

double TweenNode::Duration(bool includeLoops) const
{
    if (!includeLoops) return m_Duration;
    const int loops = EffectiveLoops();
    return m_Duration * (loops < 0 ? 1 : loops);
}

Position TweenNode::Locate(double sinceStart) const
{
    const int loops = EffectiveLoops();
    if (m_Duration <= 0.0) return {loops < 0 ? 0 : loops - 1, 0.0, true};
    // With 3 cycles of 2 s, 6 s gives cycle 2 at 2.0. The floor below would give cycle 3 at 0.0
    // and jump back to the start.
    if (loops > 0 && sinceStart >= m_Duration * loops - kTimeEpsilon) return {loops - 1, m_Duration, true};
    const auto loop = static_cast<std::int64_t>(std::floor(sinceStart / m_Duration));
    const double local = std::clamp(sinceStart - static_cast<double>(loop) * m_Duration, 0.0, m_Duration);
    return {loop, local, false};
}

double TweenNode::Progress(const Position& at) const
{
    double p;
    if (m_Duration <= 0.0) {
        // No length to divide by, so it stands at the end of its last cycle: a yoyo of two loops
        // ends at 0.
        p = PlaysForward(at.Loop) ? 1.0 : 0.0;
    } else {
        p = at.Local / m_Duration;
        if (!PlaysForward(at.Loop)) p = 1.0 - p;
    }
    // Linear stays in double: a timeline must land exactly on the start times of its entries.
    if (m_Curve) return static_cast<double>(m_Curve(static_cast<float>(p)));
    if (m_Ease == Ease::Linear) return p;
    return static_cast<double>(Evaluate(m_Ease, static_cast<float>(p)));
}

double TweenNode::Elapsed(bool includeLoops) const
{
    if (!m_Started) return 0.0;
    if (!includeLoops) return m_Pos.Local;
    return std::max(0.0, m_Time - m_Delay);
}

double TweenNode::ElapsedPercentage(bool includeLoops) const
{
    const double whole = includeLoops ? Duration(true) : m_Duration;
    if (whole <= 0.0) return m_Pos.Complete ? 1.0 : 0.0;
    // An endless tween's whole is one cycle, so the part must be the time within the cycle too.
    const double part = includeLoops && m_Loops >= 0 ? Elapsed(true) : m_Pos.Local;
    return std::clamp(part / whole, 0.0, 1.0);
}

std::int64_t TweenNode::CompletedLoops() const
{
    if (!m_Started) return 0;
    // Loop counts from 0, so a finished tween of 3 loops stands at 2 and reports 3.
    return m_Pos.Complete ? m_Pos.Loop + 1 : m_Pos.Loop;
}

void TweenNode::Fire(const Callback& cb)
{
    if (!cb || m_Dead) return;
    // Run a copy: the callback may set a new callback of the same kind on this tween.
    const Callback call = cb;
    call();
}

void TweenNode::FireComplete()
{
    // Copied: the callback may replace itself (or drop the last reference to what it captured).
    const Callback cb = m_OnComplete;
    if (cb) cb();
}

void TweenNode::FireKill()
{
    const Callback cb = m_OnKill;
    if (cb) cb();
}

bool TweenNode::Goto(double time, bool forward)
{
    m_Time = std::max(0.0, time);
    if (m_Time + kTimeEpsilon < m_Delay) {
        // Played back past its own delay: it shows its first frame again.
        if (!forward && m_Started) {
            m_Pos = Position{};
            Render(m_Pos, false);
        }
        return false;
    }
    if (!m_Started) {
        // Moving backward never starts a tween: its start values are unread, so there is nothing
        // to show.
        if (!forward) return false;
        m_Started = true;
        // Start values are read before OnStart, so the callback cannot shift them, and before the
        // first Render, which needs them.
        Begin();
        Fire(m_OnStart);
        if (m_Dead) return false;
    }
    const Position to = Locate(std::max(0.0, m_Time - m_Delay));
    Render(to, forward);
    // Setters and callbacks run outside code that may kill the tween, hence a check after each.
    if (m_Dead) return false;
    m_Pos = to;
    Fire(m_OnUpdate);
    if (m_Dead) return false;
    return to.Complete;
}

void TweenNode::ResetClock()
{
    m_Time = 0.0;
    m_Pos = Position{};
}

void TweenNode::Rewind()
{
    ResetClock();
    // m_Started stays set, so a replay neither reads the start values again nor repeats OnStart.
    if (m_Started) Render(Position{}, false);
}

void TweenNode::MakeFinite()
{
    // In cycle index 3 this allows 4 loops, ending the current one. The cap keeps the count within
    // int.
    if (EffectiveLoops() < 0) m_LoopOverride = static_cast<int>(std::min<std::int64_t>(m_Pos.Loop + 1, 1 << 30));
}

}  // namespace tween::detail
