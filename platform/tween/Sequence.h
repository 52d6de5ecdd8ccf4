#pragma once
// A handle to a sequence: a timeline of tweens, intervals and callbacks that plays, loops, pauses
// and dies as one tween. Build it before its first frame: entries added later are ignored, as are
// tweens that have already started, that belong to another sequence, or that would contain the
// sequence itself. A tween's own delay counts as part of its place on the timeline; endless loops
// inside a sequence play once. Kill or complete the sequence, not its members; KillTarget of any
// member's target kills the whole sequence, and its unfinished members hear OnKill first.
// The timeline runs linearly unless SetEase says otherwise.
#include "platform/tween/Tween.h"

namespace tween {

class Sequence : public Tween {
public:
    Sequence() = default;

    // At the current end of the timeline.
    Sequence& Append(const Tween& tween);
    // At the same time as the entry added last.
    Sequence& Join(const Tween& tween);
    // At `at` seconds from the start of the timeline.
    Sequence& Insert(float at, const Tween& tween);
    // Lengthens the timeline by an empty stretch.
    Sequence& AppendInterval(float seconds);
    // Runs once each pass, when the timeline reaches its current end.
    Sequence& AppendCallback(Callback cb);

    // The tween settings, returning the sequence so a build can be one chain.
    Sequence& SetEase(Ease ease);
    Sequence& SetEase(EaseFunction curve);
    Sequence& SetDelay(float seconds);
    Sequence& SetLoops(int loops, LoopType type = LoopType::Restart);
    Sequence& SetUnscaled(bool unscaled = true);
    Sequence& SetTimeScale(float scale);
    Sequence& SetTarget(const void* target);
    Sequence& OnStart(Callback cb);
    Sequence& OnUpdate(Callback cb);
    Sequence& OnComplete(Callback cb);
    Sequence& OnKill(Callback cb);

private:
    friend class TweenManager;
    Sequence(std::weak_ptr<detail::TweenCore> core, TweenId id) : Tween(std::move(core), id) {}
};

}  // namespace tween
