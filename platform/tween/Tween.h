#pragma once
// A handle to one tween of a `TweenManager`: a small value that names the tween by slot and
// generation. Once the tween has completed or been killed its slot may serve a new tween, but the
// old handle no longer matches it: every call on it does nothing and every query answers "not
// active". The same holds for a default-made handle and for one that outlives its manager.
//
// Clock: a tween waits out its delay, then reads its start value and runs its cycles. Each frame
// it advances by the manager's scaled time (game speed applies) or, after SetUnscaled(), by real
// time, times its own time scale. Tweens made during a frame's step start moving with the next.
//
// Callbacks (each optional, one of each kind, setting one again replaces it):
//   OnStart     once, on the first frame after the delay, just after the start value is read.
//   OnUpdate    every frame the tween moves, after its value is set.
//   OnComplete  once, when the last cycle ends, or at Complete() / Kill(true). The tween is no
//               longer active while it runs, so it may start the next one on the same target.
//   OnKill      once, when the tween is stopped before its end: Kill(), KillTarget() or KillAll()
//               without completing, or the kill of the sequence it belongs to.
// So a tween ends with exactly one of OnComplete and OnKill, never both. A tween inside a looping
// sequence runs OnComplete on every pass. A manager going down ends its tweens with no callback.
//
// Settings that shape timing (delay, loops) take effect only before the first frame and outside a
// sequence; ease, target and callbacks may change at any time. A tween inside a sequence follows
// the sequence: its own pause, kill, complete, time mode and time scale are ignored.
#include <memory>

#include "platform/tween/Ease.h"
#include "platform/tween/TweenTypes.h"

namespace tween {

namespace detail {
class TweenCore;
class TweenNode;
}  // namespace detail

class Tween {
public:
    Tween() = default;

    Tween& SetEase(Ease ease);
    Tween& SetEase(EaseFunction curve);
    Tween& SetDelay(float seconds);
    // loops: number of cycles (1 = play once), -1 for endless.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Real time instead of game time: runs on through slow motion and a game speed of 0.
    Tween& SetUnscaled(bool unscaled = true);
    Tween& SetTimeScale(float scale);
    // The object this tween moves, for KillTarget, PauseTarget and IsTweening.
    Tween& SetTarget(const void* target);
    Tween& OnStart(Callback cb);
    Tween& OnUpdate(Callback cb);
    Tween& OnComplete(Callback cb);
    Tween& OnKill(Callback cb);

    // Stops the tween where it stands (OnKill), or with complete = true as Complete().
    void Kill(bool complete = false) const;
    // Jumps to the end value (an endless tween: the end of its current cycle) and ends (OnComplete).
    void Complete() const;
    void Pause() const;
    void Play() const;

    bool IsActive() const;
    // Active and not paused (a tween inside a sequence: its sequence is).
    bool IsPlaying() const;
    // Seconds of one cycle, or of every cycle (an endless tween counts one).
    float Duration(bool includeLoops = false) const;
    // Seconds since the delay ran out: within the current cycle, or over all cycles.
    float Elapsed(bool includeLoops = false) const;
    float ElapsedPercentage(bool includeLoops = false) const;
    int CompletedLoops() const;
    const void* Target() const;

    TweenId Id() const { return m_Id; }
    friend bool operator==(const Tween& a, const Tween& b) { return a.m_Id == b.m_Id; }

protected:
    Tween(std::weak_ptr<detail::TweenCore> core, TweenId id) : m_Core(std::move(core)), m_Id(id) {}
    detail::TweenCore* Core() const;
    detail::TweenNode* Node() const;  // the live tween, or nullptr

private:
    friend class TweenManager;
    friend class Sequence;

    std::weak_ptr<detail::TweenCore> m_Core;
    TweenId m_Id;
};

}  // namespace tween
