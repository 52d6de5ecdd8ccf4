/*
 * Forwards each step of building a sequence to the TweenCore behind the handle, naming the
 * sequence and its members by id. The building calls do nothing when the handle has no core. The
 * settings go through the Tween base and differ only in returning a Sequence, so a chain can go on
 * to Append or Join.
 */
#include "platform/tween/Sequence.h"

#include "platform/tween/TweenCore.h"

namespace tween {

using Placement = detail::TweenCore::Placement;

// Nest receives bare ids, so both handles must belong to the same core; a tween from another core
// is silently left out.
Sequence& Sequence::Append(const Tween& tween)
{
    if (auto* core = Core(); core && tween.Core() == core) core->Nest(Id(), tween.Id(), Placement::Append, 0.0f);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween)
{
    if (auto* core = Core(); core && tween.Core() == core) core->Nest(Id(), tween.Id(), Placement::Join, 0.0f);
    return *this;
}

// Unlike Append and Join, which pass an unused 0, this gives the core a time of its own.
Sequence& Sequence::Insert(float at, const Tween& tween)
{
    if (auto* core = Core(); core && tween.Core() == core) core->Nest(Id(), tween.Id(), Placement::Insert, at);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds)
{
    if (auto* core = Core()) core->AppendInterval(Id(), seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(Callback cb)
{
    if (auto* core = Core()) core->AppendCallback(Id(), std::move(cb));
    return *this;
}

// The Tween:: qualifier matters here and in the settings below: without it the function would call
// itself endlessly.
Sequence& Sequence::SetEase(Ease ease)
{
    Tween::SetEase(ease);
    return *this;
}

Sequence& Sequence::SetEase(EaseFunction curve)
{
    Tween::SetEase(std::move(curve));
    return *this;
}

Sequence& Sequence::SetDelay(float seconds)
{
    Tween::SetDelay(seconds);
    return *this;
}

Sequence& Sequence::SetLoops(int loops, LoopType type)
{
    Tween::SetLoops(loops, type);
    return *this;
}

Sequence& Sequence::SetUnscaled(bool unscaled)
{
    Tween::SetUnscaled(unscaled);
    return *this;
}

Sequence& Sequence::SetTimeScale(float scale)
{
    Tween::SetTimeScale(scale);
    return *this;
}

Sequence& Sequence::SetTarget(const void* target)
{
    Tween::SetTarget(target);
    return *this;
}

Sequence& Sequence::OnStart(Callback cb)
{
    Tween::OnStart(std::move(cb));
    return *this;
}

Sequence& Sequence::OnUpdate(Callback cb)
{
    Tween::OnUpdate(std::move(cb));
    return *this;
}

Sequence& Sequence::OnComplete(Callback cb)
{
    Tween::OnComplete(std::move(cb));
    return *this;
}

Sequence& Sequence::OnKill(Callback cb)
{
    Tween::OnKill(std::move(cb));
    return *this;
}

}  // namespace tween
