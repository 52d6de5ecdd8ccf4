/*
 * Forwards every call on a handle to the tween it names. Each call looks the tween up afresh,
 * first the core through the weak pointer and then the slot by id, so nothing found is kept
 * between calls. Settings and queries reach nested tweens too, while kill, complete, pause and
 * play act on root tweens only. When the lookup fails, setters still return the handle, so a chain
 * of calls runs on without effect.
 */
#include "platform/tween/Tween.h"

#include "platform/tween/TweenCore.h"

namespace tween {

// The returned pointer does not keep the core alive. Use it at once and do not store it, since the
// manager may go away later.
detail::TweenCore* Tween::Core() const
{
    // The manager owns the core; the lock only asks whether it is still there.
    const auto core = m_Core.lock();
    return core.get();
}

detail::TweenNode* Tween::Node() const
{
    detail::TweenCore* core = Core();
    return core ? core->Find(m_Id) : nullptr;
}

Tween& Tween::SetEase(Ease ease)
{
    if (auto* node = Node()) node->SetEase(ease);
    return *this;
}

Tween& Tween::SetEase(EaseFunction curve)
{
    if (auto* node = Node()) node->SetCurve(std::move(curve));
    return *this;
}

Tween& Tween::SetDelay(float seconds)
{
    if (auto* node = Node()) node->SetDelay(seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type)
{
    if (auto* node = Node()) node->SetLoops(loops, type);
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled)
{
    if (auto* node = Node()) node->SetUnscaled(unscaled);
    return *this;
}

Tween& Tween::SetTimeScale(float scale)
{
    if (auto* node = Node()) node->SetTimeScale(scale);
    return *this;
}

Tween& Tween::SetTarget(const void* target)
{
    // Only the address is passed on, without a type, so KillTarget needs the same pointer value; a
    // pointer to a base class of the object can differ.
    if (auto* node = Node()) node->SetTarget(target);
    return *this;
}

Tween& Tween::OnStart(Callback cb)
{
    if (auto* node = Node()) node->SetOnStart(std::move(cb));
    return *this;
}

Tween& Tween::OnUpdate(Callback cb)
{
    if (auto* node = Node()) node->SetOnUpdate(std::move(cb));
    return *this;
}

Tween& Tween::OnComplete(Callback cb)
{
    // With a stale handle `cb` is dropped here and never runs.
    if (auto* node = Node()) node->SetOnComplete(std::move(cb));
    return *this;
}

Tween& Tween::OnKill(Callback cb)
{
    if (auto* node = Node()) node->SetOnKill(std::move(cb));
    return *this;
}

// Const because the handle itself does not change, which lets a lambda call this on a handle it
// captured without being mutable.
void Tween::Kill(bool complete) const
{
    if (auto* core = Core()) core->Kill(m_Id, complete);
}

void Tween::Complete() const
{
    if (auto* core = Core()) core->Complete(m_Id);
}

void Tween::Pause() const
{
    auto* core = Core();
    // The pause is a flag, not a count: one Play undoes any number of Pause calls.
    if (auto* node = core ? core->FindRoot(m_Id) : nullptr) detail::TweenCore::SetPaused(*node, true);
}

void Tween::Play() const
{
    auto* core = Core();
    if (auto* node = core ? core->FindRoot(m_Id) : nullptr) detail::TweenCore::SetPaused(*node, false);
}

bool Tween::IsActive() const { return Node() != nullptr; }

// A tween still waiting out its delay counts as playing.
bool Tween::IsPlaying() const
{
    auto* core = Core();
    auto* node = core ? core->Find(m_Id) : nullptr;
    return node && !detail::TweenCore::Paused(*core->RootOf(*node));
}

float Tween::Duration(bool includeLoops) const
{
    const auto* node = Node();
    // A tween that has ended answers 0, not its former length; IsActive tells the two cases apart.
    return node ? static_cast<float>(node->Duration(includeLoops)) : 0.0f;
}

float Tween::Elapsed(bool includeLoops) const
{
    const auto* node = Node();
    return node ? static_cast<float>(node->Elapsed(includeLoops)) : 0.0f;
}

float Tween::ElapsedPercentage(bool includeLoops) const
{
    const auto* node = Node();
    return node ? static_cast<float>(node->ElapsedPercentage(includeLoops)) : 0.0f;
}

int Tween::CompletedLoops() const
{
    const auto* node = Node();
    return node ? static_cast<int>(node->CompletedLoops()) : 0;
}

const void* Tween::Target() const
{
    const auto* node = Node();
    // A null answer can mean an ended tween or one without a target.
    return node ? node->Target() : nullptr;
}

}  // namespace tween
