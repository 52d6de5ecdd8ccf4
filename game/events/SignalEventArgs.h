#pragma once
// The base of an event that carries nothing but its kind: `class X final : public
// SignalEventArgs<X> {};` is the whole event.
#include "platform/framework/base/ReferencePool.h"
#include "platform/framework/events/EventArgs.h"

namespace game {

template <class Self>
class SignalEventArgs : public fw::EventArgs {
public:
    static int EventId() { return fw::EventIdOf<Self>(); }
    static fw::PoolPtr<Self> Create() { return fw::ReferencePool::Acquire<Self>(); }

    void Clear() override {}
    int Id() const override { return EventId(); }
};

}  // namespace game
