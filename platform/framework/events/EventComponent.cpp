/*
 * Keeps a handler list per event id and delivers events to it, either at once through FireNow or
 * from a queue that Update drains. Subscribe and Unsubscribe replace an id's list instead of
 * editing it, so a delivery under way keeps iterating its own snapshot. A second map, from
 * subscription to event id, lets a handler be withdrawn by its subscription alone. The mutex
 * covers just the queue; the handler maps have no lock.
 */
#include "platform/framework/events/EventComponent.h"

#include <exception>

#include "platform/framework/base/Log.h"

namespace fw {

EventComponent::~EventComponent() { Shutdown(); }

SubscriptionId EventComponent::Subscribe(int id, EventHandler handler)
{
    if (!handler) {
        Log::Error("event {}: subscribe without a handler ignored", id);
        return {};
    }
    auto entry = std::make_shared<Handler>();
    // Numbers count up from 1 and Shutdown does not reset them, so an old id does not match a
    // later subscription.
    entry->subscription = SubscriptionId{m_NextSubscription++};
    entry->fn = std::move(handler);

    std::shared_ptr<const HandlerList>& slot = m_Handlers[id];
    auto next = slot ? std::make_shared<HandlerList>(*slot) : std::make_shared<HandlerList>();
    next->push_back(entry);
    slot = std::move(next);
    m_EventOfSubscription.emplace(entry->subscription.Value, id);
    return entry->subscription;
}

void EventComponent::Unsubscribe(SubscriptionId subscription)
{
    auto found = m_EventOfSubscription.find(subscription.Value);
    if (found == m_EventOfSubscription.end()) return;
    const int id = found->second;
    // Dropping the index entry first makes a repeated Unsubscribe return early.
    m_EventOfSubscription.erase(found);

    auto slot = m_Handlers.find(id);
    if (slot == m_Handlers.end() || !slot->second) return;
    auto next = std::make_shared<HandlerList>();
    next->reserve(slot->second->size());
    for (const auto& entry : *slot->second) {
        if (entry->subscription == subscription) {
            entry->live = false;  // a delivery in progress skips it from now on
        } else {
            next->push_back(entry);
        }
    }
    if (next->empty()) {
        m_Handlers.erase(slot);
    } else {
        slot->second = std::move(next);
    }
}

bool EventComponent::Check(SubscriptionId subscription) const
{
    return m_EventOfSubscription.count(subscription.Value) > 0;
}

int EventComponent::Count(int id) const
{
    auto slot = m_Handlers.find(id);
    return slot == m_Handlers.end() || !slot->second ? 0 : static_cast<int>(slot->second->size());
}

void EventComponent::Fire(const void* sender, PoolPtr<EventArgs> e)
{
    if (!e) {
        Log::Error("event fired without args ignored");
        return;
    }
    std::lock_guard lock(m_QueueMutex);
    m_Queue.push_back(Queued{sender, std::move(e)});
}

void EventComponent::FireNow(const void* sender, PoolPtr<EventArgs> e)
{
    if (!e) {
        Log::Error("event fired without args ignored");
        return;
    }
    Deliver(sender, *e);
}

std::size_t EventComponent::QueuedCount() const
{
    std::lock_guard lock(m_QueueMutex);
    return m_Queue.size();
}

void EventComponent::Update(float, float)
{
    if (m_IsDelivering) return;  // a handler that polls again gets nothing until next frame
    {
        std::lock_guard lock(m_QueueMutex);
        if (m_Queue.empty()) return;
        // Swapping under the lock and delivering outside it lets handlers call Fire without
        // deadlock. With A and B queued and A's handler firing C, this pass delivers A and B, and
        // C waits in the emptied m_Queue.
        m_Delivering.swap(m_Queue);
    }
    m_IsDelivering = true;
    for (Queued& queued : m_Delivering) {
        Deliver(queued.sender, *queued.args);
        queued.args.reset();  // back to the pool, handled or not
    }
    m_Delivering.clear();
    m_IsDelivering = false;
}

void EventComponent::Deliver(const void* sender, const EventArgs& e)
{
    const int id = e.Id();
    auto slot = m_Handlers.find(id);
    if (slot == m_Handlers.end() || !slot->second) return;
    // Shared ownership keeps the list and its handlers alive even when a running handler
    // unsubscribes itself and the slot is replaced or erased.
    const std::shared_ptr<const HandlerList> snapshot = slot->second;
    for (const auto& entry : *snapshot) {
        if (!entry->live) continue;
        // A failing handler must not stop the frame or starve the handlers after it.
        try {
            entry->fn(sender, e);
        } catch (const std::exception& ex) {
            Log::Error("event {}: handler failed: {}", id, ex.what());
        } catch (...) {
            Log::Error("event {}: handler failed", id);
        }
    }
}

void EventComponent::Shutdown()
{
    // Moved out first, so the args are released after the lock is dropped.
    std::vector<Queued> dropped;
    {
        std::lock_guard lock(m_QueueMutex);
        dropped.swap(m_Queue);
    }
    dropped.clear();  // args back to the pool
    for (auto& [id, list] : m_Handlers) {
        if (!list) continue;
        // Clearing the map alone would not stop a delivery under way, since its snapshot still
        // holds these entries; the flag does.
        for (const auto& entry : *list) entry->live = false;
    }
    m_Handlers.clear();
    m_EventOfSubscription.clear();
}

}  // namespace fw
