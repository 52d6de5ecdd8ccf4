#pragma once
// Inside of the tweening layer: one running tween, its settings and its clock. Game code reaches
// tweens only through `tween::Tween` handles; this header is for the layer's own classes.
#include <cstdint>
#include <vector>

#include "platform/tween/Ease.h"
#include "platform/tween/TweenTypes.h"

namespace tween::detail {

class SequenceNode;
class TweenCore;

// Tolerance on ends and delays, so that a 0.3 s tween stepped three times by 0.1 s of float frame
// time ends on the third step and not a frame late.
inline constexpr double kTimeEpsilon = 1e-5;

// Where a tween stands: which cycle, how far into it, and whether the last cycle has ended.
struct Position {
    std::int64_t Loop = 0;
    double Local = 0.0;
    bool Complete = false;
};

class TweenNode {
public:
    explicit TweenNode(float duration);
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;
    virtual ~TweenNode() = default;

    void SetEase(Ease ease);
    void SetCurve(EaseFunction curve);
    void SetDelay(float seconds);
    void SetLoops(int loops, LoopType type);
    void SetUnscaled(bool unscaled) { m_Unscaled = unscaled; }
    void SetTimeScale(float scale);
    void SetTarget(const void* target) { m_Target = target; }
    void SetOnStart(Callback cb) { m_OnStart = std::move(cb); }
    void SetOnUpdate(Callback cb) { m_OnUpdate = std::move(cb); }
    void SetOnComplete(Callback cb) { m_OnComplete = std::move(cb); }
    void SetOnKill(Callback cb) { m_OnKill = std::move(cb); }

    bool Unscaled() const { return m_Unscaled; }
    float TimeScale() const { return m_TimeScale; }
    const void* Target() const { return m_Target; }
    bool Started() const { return m_Started; }
    // Timing may only be shaped before the first frame and outside a sequence.
    bool TimingLocked() const { return m_Started || m_Time > 0.0 || m_Parent != nullptr; }

    // Duration of one cycle, of every cycle (infinite loops count one), and with the delay.
    double Duration() const { return m_Duration; }
    double Duration(bool includeLoops) const;
    double Span() const { return m_Delay + Duration(true); }
    // Seconds since the delay ran out, within the current cycle or over all of them.
    double Elapsed(bool includeLoops) const;
    double ElapsedPercentage(bool includeLoops) const;
    std::int64_t CompletedLoops() const;

    // Moves the clock to `time` seconds after the tween was begun (delay included) and applies
    // the value there. A forward move starts the tween when its delay has run out; a backward
    // move (a parent playing a yoyo back) only sets values. True when the last cycle has ended.
    bool Goto(double time, bool forward);
    // Back to the values of the first frame, for a parent that restarts its cycle.
    virtual void Rewind();

    // Complete() on an endless tween finishes the cycle it is in.
    void MakeFinite();
    double EndTime() const { return Span(); }

    virtual bool UsesTarget(const void* target) const { return target != nullptr && target == m_Target; }
    // Every node of the tree, and those that have not reached their end (children before parents).
    virtual void CollectAll(std::vector<TweenNode*>& out) { out.push_back(this); }
    virtual void CollectUnfinished(std::vector<TweenNode*>& out) { out.push_back(this); }
    virtual SequenceNode* AsSequence() { return nullptr; }

    void FireComplete();
    void FireKill();

protected:
    // The first frame after the delay: read start values.
    virtual void Begin() {}
    // Apply the state at `to`. Value tweens set their value; sequences walk their timeline.
    virtual void Render(const Position& to, bool forward) = 0;

    // The eased progress (0 at the start, 1 at the end value) at a position.
    double Progress(const Position& at) const;
    LoopType GetLoopType() const { return m_LoopType; }
    bool PlaysForward(std::int64_t loop) const { return m_LoopType == LoopType::Restart || loop % 2 == 0; }
    bool IsDead() const { return m_Dead; }
    void ResetClock();
    void SetLength(double seconds) { m_Duration = seconds; }

private:
    friend class TweenCore;

    int EffectiveLoops() const;
    Position Locate(double sinceStart) const;
    void Fire(const Callback& cb);

    double m_Duration;
    double m_Delay = 0.0;
    int m_Loops = 1;  // -1: endless
    LoopType m_LoopType = LoopType::Restart;
    bool m_Unscaled = false;
    float m_TimeScale = 1.0f;
    Ease m_Ease = kDefaultEase;
    EaseFunction m_Curve;
    const void* m_Target = nullptr;
    Callback m_OnStart;
    Callback m_OnUpdate;
    Callback m_OnComplete;
    Callback m_OnKill;

    TweenId m_Id;
    TweenNode* m_Parent = nullptr;
    double m_Time = 0.0;
    Position m_Pos;
    int m_LoopOverride = 0;  // > 0 while a Complete() finishes an endless tween
    bool m_Started = false;
    bool m_Paused = false;
    bool m_Completing = false;
    bool m_Dead = false;
};

}  // namespace tween::detail
