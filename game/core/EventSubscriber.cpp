/*
 * Makes subscriptions on the event component and notes each with that component and its id, so
 * that UnsubscribeAll can undo them without asking the hub again. Clear only forgets the notes, so
 * UnsubscribeAll must run before a subscriber goes back to the pool; afterwards its handlers can
 * no longer be withdrawn through it.
 */
#include "game/core/EventSubscriber.h"

#include "game/core/GameLog.h"
#include "game/core/GameManager.h"

namespace game {

fw::PoolPtr<EventSubscriber> EventSubscriber::Create(const void* owner)
{
    auto subscriber = fw::ReferencePool::Acquire<EventSubscriber>();
    subscriber->m_Owner = owner;
    return subscriber;
}

bool EventSubscriber::Subscribe(int eventId, fw::EventHandler handler)
{
    if (!handler) {
        GameLog::LogError("EventSubscriber: no handler given for event {}; nothing subscribed", eventId);
        return false;
    }
    fw::EventComponent* events = GameManager::Event();
    if (events == nullptr) {
        GameLog::LogError("EventSubscriber: no event component to subscribe event {} on", eventId);
        return false;
    }
    const fw::SubscriptionId subscription = events->Subscribe(eventId, std::move(handler));
    m_Handlers.emplace(eventId, Record{events, subscription});
    return true;
}

void EventSubscriber::UnsubscribeAll()
{
    // Goes to the component noted when subscribing, which must therefore still be alive.
    for (const auto& [eventId, record] : m_Handlers) record.events->Unsubscribe(record.subscription);
    m_Handlers.clear();
}

void EventSubscriber::Clear()
{
    m_Handlers.clear();
    m_Owner = nullptr;
}

}  // namespace game
