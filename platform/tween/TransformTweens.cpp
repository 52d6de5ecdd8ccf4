/*
 * Wraps the manager's getter and setter tweens for the properties of a transform. Each public
 * function supplies a reader, a writer and a factory; TransformTween puts a liveness check around
 * the first two, lets the factory create the tween and sets its target. The lambdas hold a weak
 * reference to the game object, not the transform itself, and look the transform up anew on every
 * access.
 */
#include "platform/tween/TransformTweens.h"

#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/WeakRef.h"

namespace tween {

namespace {

using eng::GameObject;
using eng::Transform;

// Reads and writes one property of the transform while its object lives; once it is destroyed
// the tween kills itself instead of writing.
template <class T, class Get, class Set, class Make>
Tween TransformTween(Transform& transform, Get get, Set set, Make make)
{
    eng::WeakRef<GameObject> owner(&transform.gameObject());
    // The setter needs a handle to its own tween, which does not exist until `make` returns, so it
    // shares this empty one that is filled in afterwards. A handle holds the core only weakly, so
    // the tween does not keep itself alive through it.
    auto self = std::make_shared<Tween>();
    const auto alive = [owner]() -> GameObject* {
        GameObject* go = owner.Get();
        return go && !go->Destroyed() ? go : nullptr;
    };
    Tween t = make(
        [alive, get]() -> T {
            GameObject* go = alive();
            // The default value is only a placeholder start: the setter makes the same check
            // before it writes.
            return go ? get(go->transform()) : T{};
        },
        [alive, set, self](T value) {
            GameObject* go = alive();
            if (!go) {
                // Inside a sequence this Kill does nothing, as only root tweens can be killed; the
                // return below is what prevents the write.
                self->Kill();
                return;
            }
            set(go->transform(), value);
        });
    t.SetTarget(&transform);
    *self = t;
    return t;
}

}  // namespace

Tween LocalMove(TweenManager& tweens, Transform& transform, const eng::Vec3& to, float duration)
{
    // The factory lambda may capture by reference because it runs before this call returns. The
    // reader and writer are stored in the tween and capture nothing.
    return TransformTween<eng::Vec3>(
        transform, [](Transform& t) { return t.LocalPosition(); },
        [](Transform& t, eng::Vec3 v) { t.SetLocalPosition(v); },
        [&](auto get, auto set) { return tweens.ToVec3(std::move(get), std::move(set), to, duration); });
}

Tween Move(TweenManager& tweens, Transform& transform, const eng::Vec3& to, float duration)
{
    return TransformTween<eng::Vec3>(
        transform, [](Transform& t) { return t.Position(); }, [](Transform& t, eng::Vec3 v) { t.SetPosition(v); },
        [&](auto get, auto set) { return tweens.ToVec3(std::move(get), std::move(set), to, duration); });
}

Tween LocalRotate(TweenManager& tweens, Transform& transform, const eng::Quat& to, float duration)
{
    return TransformTween<eng::Quat>(
        transform, [](Transform& t) { return t.LocalRotation(); },
        [](Transform& t, eng::Quat q) { t.SetLocalRotation(q); },
        [&](auto get, auto set) { return tweens.ToQuat(std::move(get), std::move(set), to, duration); });
}

Tween LocalRotate(TweenManager& tweens, Transform& transform, const eng::Vec3& toEuler, float duration)
{
    // The angles become one orientation, so extra turns are lost: from no rotation, 270 degrees
    // about Y runs as 90 degrees the other way, and 360 does not turn at all.
    return LocalRotate(tweens, transform, eng::QuatFromEuler(toEuler), duration);
}

Tween Scale(TweenManager& tweens, Transform& transform, const eng::Vec3& to, float duration)
{
    return TransformTween<eng::Vec3>(
        transform, [](Transform& t) { return t.LocalScale(); }, [](Transform& t, eng::Vec3 v) { t.SetLocalScale(v); },
        [&](auto get, auto set) { return tweens.ToVec3(std::move(get), std::move(set), to, duration); });
}

EaseFunction CurveEase(eng::Curve curve)
{
    // The closure owns the curve for as long as the ease is in use, and passes on the result of
    // Evaluate without clamping it.
    return [curve = std::move(curve)](float t) { return curve.Evaluate(t); };
}

}  // namespace tween
