/*
 * Builds a value tween whose callback writes the path's position and then moves the follower.
 */
#include "platform/rig/PathTween.h"

#include "platform/rig/PathFollower.h"
#include "platform/rig/SmoothPath.h"

namespace rig {

tween::Tween TweenPathPosition(tween::TweenManager& tweens, SmoothPath& path, PathFollower* follower, float from,
                               float to, float duration)
{
    // Weak references let the callback outlive the path or the follower: without the path it does
    // nothing, without the follower it still updates the path.
    eng::WeakRef<SmoothPath> p(&path);
    eng::WeakRef<PathFollower> f(follower);
    tween::Tween t = tweens.Value(from, to, duration, [p, f](float value) {
        SmoothPath* path = p.Get();
        if (!path) return;
        path->m_Position = path->StandardizeUnit(value, path->Units);
        if (PathFollower* follower = f.Get()) {
            // Units go first, because SetPosition interprets its argument in them.
            follower->SetUnits(path->Units);
            follower->SetPosition(path->m_Position);
        }
    });
    t.SetTarget(&path);
    return t;
}

}  // namespace rig
