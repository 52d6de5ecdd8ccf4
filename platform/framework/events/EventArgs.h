#pragma once
#include "platform/framework/base/Poolable.h"

namespace fw {

namespace detail {
int NextEventId();
}

// One distinct id per event-args class for the whole run, handed out on first use from a counter.
// Ids are only compared, never stored or sent, so their order of issue does not matter.
template <class T>
int EventIdOf()
{
    static const int id = detail::NextEventId();
    return id;
}

// Base of everything carried by the event bus. Instances come from the reference pool and go back
// to it after delivery.
class EventArgs : public Poolable {
public:
    virtual int Id() const = 0;
};

}  // namespace fw
