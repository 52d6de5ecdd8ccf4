#pragma once
// Remembers the event subscriptions of one owner (a data manager, a shown entity) so that all of
// them can be withdrawn together. Pooled: take one with Create, give it back when done.
#include <cstddef>
#include <map>

#include "platform/framework/events/EventComponent.h"
#include "platform/framework/base/Poolable.h"
#include "platform/framework/base/ReferencePool.h"

namespace game {

class EventSubscriber final : public fw::Poolable {
public:
    EventSubscriber() = default;

    static fw::PoolPtr<EventSubscriber> Create(const void* owner);

    // Subscribes the handler on the hub's event component and records it. A missing handler (or a
    // missing event component) is logged as an error and nothing is recorded; false then.
    bool Subscribe(int eventId, fw::EventHandler handler);
    // Withdraws every recorded pair, event id by event id, each in the order it was added.
    void UnsubscribeAll();

    // Pool reset: forgets the record and the owner.
    void Clear() override;

    const void* Owner() const { return m_Owner; }
    std::size_t Count() const { return m_Handlers.size(); }

private:
    struct Record {
        fw::EventComponent* events;
        fw::SubscriptionId subscription;
    };
    // Equal ids keep their order of insertion.
    std::multimap<int, Record> m_Handlers;
    const void* m_Owner = nullptr;
};

}  // namespace game
