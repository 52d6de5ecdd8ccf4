#pragma once
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/framework/base/FrameworkComponent.h"
#include "platform/framework/events/EventArgs.h"
#include "platform/framework/base/ReferencePool.h"

namespace fw {

using EventHandler = std::function<void(const void* sender, const EventArgs& e)>;

// Names one subscription, so exactly that handler can be withdrawn. The default value names none.
struct SubscriptionId {
    std::uint64_t Value = 0;
    bool IsValid() const { return Value != 0; }
    friend auto operator<=>(const SubscriptionId&, const SubscriptionId&) = default;
};

// The event bus. Fire only queues (from any thread); Update delivers the queue once a frame in
// firing order. Each event goes to the handlers subscribed when its own delivery starts; events
// fired during delivery wait for the next frame; a handler withdrawn during delivery is not called
// afterwards. After its handlers have run, every event's args go back to the reference pool.
// Everything but Fire is for the main thread.
class EventComponent : public FrameworkComponent {
public:
    EventComponent() = default;
    ~EventComponent() override;

    int Priority() const override { return ComponentPriority::Event; }
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

    SubscriptionId Subscribe(int id, EventHandler handler);
    // Subscribes to the events of class T; the handler gets them as T.
    template <class T>
    SubscriptionId Subscribe(std::function<void(const void* sender, const T& e)> handler)
    {
        static_assert(std::is_base_of_v<EventArgs, T>, "events derive from EventArgs");
        if (!handler) return Subscribe(EventIdOf<T>(), EventHandler{});
        return Subscribe(EventIdOf<T>(), [handler = std::move(handler)](const void* sender, const EventArgs& e) {
            if (const T* typed = dynamic_cast<const T*>(&e)) handler(sender, *typed);
        });
    }
    // Withdraws one subscription; an unknown or already withdrawn id is ignored.
    void Unsubscribe(SubscriptionId subscription);
    bool Check(SubscriptionId subscription) const;
    // Handlers subscribed to an event id.
    int Count(int id) const;

    // Queues the event for the next delivery. Thread-safe.
    void Fire(const void* sender, PoolPtr<EventArgs> e);
    // Delivers at once, inside the call, then returns the args to the pool.
    void FireNow(const void* sender, PoolPtr<EventArgs> e);

    // Events waiting for delivery.
    std::size_t QueuedCount() const;

private:
    struct Handler {
        SubscriptionId subscription;
        EventHandler fn;
        bool live = true;
    };
    // Copy-on-write: a delivery holds the list it started with while subscriptions change.
    using HandlerList = std::vector<std::shared_ptr<Handler>>;
    struct Queued {
        const void* sender;
        PoolPtr<EventArgs> args;
    };

    void Deliver(const void* sender, const EventArgs& e);

    std::unordered_map<int, std::shared_ptr<const HandlerList>> m_Handlers;
    std::unordered_map<std::uint64_t, int> m_EventOfSubscription;
    std::uint64_t m_NextSubscription = 1;

    mutable std::mutex m_QueueMutex;
    std::vector<Queued> m_Queue;
    std::vector<Queued> m_Delivering;  // kept between frames to reuse its storage
    bool m_IsDelivering = false;
};

}  // namespace fw
