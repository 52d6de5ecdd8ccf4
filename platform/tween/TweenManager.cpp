/*
 * Turns each request into a tween node, hands the node to the core and returns a handle to it. The
 * core is the only owner of the nodes; the manager holds it by shared pointer just so that handles
 * can watch it weakly. Everything after creation, such as stepping, killing or pausing by target,
 * is passed straight to the core. The latest manager also registers itself in a file-level
 * pointer, which is how code without a reference finds it.
 */
#include "platform/tween/TweenManager.h"

#include "platform/tween/PathTween.h"
#include "platform/tween/SequenceNode.h"
#include "platform/tween/ShakeTween.h"
#include "platform/tween/TweenCore.h"
#include "platform/tween/ValueTween.h"

namespace tween {
namespace {

// Not an owning pointer, and no earlier manager is remembered: when the latest one goes, an older
// one still alive does not take its place.
TweenManager* g_Current = nullptr;

}  // namespace

TweenManager::TweenManager() : m_Core(std::make_shared<detail::TweenCore>()) { g_Current = this; }

TweenManager::~TweenManager()
{
    // The check keeps an older manager that goes away from unregistering a newer one. This body
    // runs before `m_Core` is released, so Current() no longer answers this manager while the
    // tweens are destroyed.
    if (g_Current == this) g_Current = nullptr;
}

TweenManager* TweenManager::Current() { return g_Current; }

void TweenManager::Update(float scaledDt, float unscaledDt) { m_Core->Update(scaledDt, unscaledDt); }

template <class T>
Tween TweenManager::Make(std::unique_ptr<T> node)
{
    // The node is a root as soon as it is added, so dropping the returned handle does not stop the
    // tween. Settings chained onto the handle still come before its first frame, which is the next
    // Update at the earliest.
    return Tween(m_Core, m_Core->Add(std::move(node)));
}

Tween TweenManager::ToFloat(Getter<float> get, Setter<float> set, float end, float duration)
{
    // The getter is only stored here. The start value is whatever the property holds when the
    // tween begins, which after a delay can differ from its value now.
    return Make(std::make_unique<detail::ValueTween<float>>(std::move(get), std::move(set), end, duration));
}

Tween TweenManager::ToVec2(Getter<glm::vec2> get, Setter<glm::vec2> set, glm::vec2 end, float duration)
{
    return Make(std::make_unique<detail::ValueTween<glm::vec2>>(std::move(get), std::move(set), end, duration));
}

Tween TweenManager::ToVec3(Getter<glm::vec3> get, Setter<glm::vec3> set, glm::vec3 end, float duration)
{
    return Make(std::make_unique<detail::ValueTween<glm::vec3>>(std::move(get), std::move(set), end, duration));
}

Tween TweenManager::ToVec4(Getter<glm::vec4> get, Setter<glm::vec4> set, glm::vec4 end, float duration)
{
    return Make(std::make_unique<detail::ValueTween<glm::vec4>>(std::move(get), std::move(set), end, duration));
}

Tween TweenManager::ToQuat(Getter<glm::quat> get, Setter<glm::quat> set, glm::quat end, float duration)
{
    return Make(std::make_unique<detail::ValueTween<glm::quat>>(std::move(get), std::move(set), end, duration));
}

// Has no getter: the start is fixed by the caller, so a delay does not change it.
Tween TweenManager::Value(float from, float to, float duration, Setter<float> onValue)
{
    return Make(std::make_unique<detail::ValueTween<float>>(from, to, std::move(onValue), duration));
}

Tween TweenManager::Value(glm::vec2 from, glm::vec2 to, float duration, Setter<glm::vec2> onValue)
{
    return Make(std::make_unique<detail::ValueTween<glm::vec2>>(from, to, std::move(onValue), duration));
}

Tween TweenManager::Value(glm::vec3 from, glm::vec3 to, float duration, Setter<glm::vec3> onValue)
{
    return Make(std::make_unique<detail::ValueTween<glm::vec3>>(from, to, std::move(onValue), duration));
}

Tween TweenManager::Value(glm::vec4 from, glm::vec4 to, float duration, Setter<glm::vec4> onValue)
{
    return Make(std::make_unique<detail::ValueTween<glm::vec4>>(from, to, std::move(onValue), duration));
}

Tween TweenManager::Value(glm::quat from, glm::quat to, float duration, Setter<glm::quat> onValue)
{
    return Make(std::make_unique<detail::ValueTween<glm::quat>>(from, to, std::move(onValue), duration));
}

Tween TweenManager::ToPath(Getter<glm::vec3> get, Setter<glm::vec3> set, std::vector<glm::vec3> waypoints,
                           float duration, PathType type, int resolution)
{
    // The waypoints leave out the starting point, which comes from the getter.
    return Make(std::make_unique<detail::PathTween>(std::move(get), std::move(set), std::move(waypoints), duration,
                                                    type, resolution));
}

Tween TweenManager::ShakeVec3(Getter<glm::vec3> get, Setter<glm::vec3> set, float duration, glm::vec3 strength,
                              int vibrato, float randomness, bool fadeOut, std::uint32_t seed)
{
    // The same seed and settings give the same offsets, so two objects shaken with the default
    // seed of 0 move in step. Pass different seeds to keep them apart.
    return Make(std::make_unique<detail::ShakeTween>(std::move(get), std::move(set), duration, strength, vibrato,
                                                     randomness, fadeOut, seed));
}

Sequence TweenManager::CreateSequence()
{
    // The sequence is added empty and is already a root, so the next Update steps it like any
    // other tween.
    return Sequence(m_Core, m_Core->Add(std::make_unique<detail::SequenceNode>()));
}

int TweenManager::KillTarget(const void* target, bool complete) { return m_Core->KillTarget(target, complete); }

// Marks only the tweens that exist now; one started later on the same target runs normally.
int TweenManager::PauseTarget(const void* target) { return m_Core->PauseTarget(target, true); }

// Also resumes tweens that were paused one by one through their handles, as both use the same
// flag.
int TweenManager::PlayTarget(const void* target) { return m_Core->PauseTarget(target, false); }

bool TweenManager::IsTweening(const void* target) const { return m_Core->IsTweening(target); }

// With `complete` set, tweens jump to their end and fire OnComplete; otherwise they stop where
// they are and fire OnKill.
void TweenManager::KillAll(bool complete) { m_Core->KillAll(complete); }

// Walks the whole root list on each call, and counts paused tweens as well.
std::size_t TweenManager::ActiveCount() const { return m_Core->ActiveCount(); }

}  // namespace tween
