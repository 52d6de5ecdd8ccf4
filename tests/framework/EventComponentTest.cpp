#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "platform/framework/events/EventComponent.h"
#include "platform/framework/base/LogCapture.h"

namespace {

using fw::EventArgs;
using fw::EventComponent;
using fw::ReferencePool;

class NumberEvent : public EventArgs {
public:
    static int EventId() { return fw::EventIdOf<NumberEvent>(); }
    int Id() const override { return EventId(); }
    void Clear() override
    {
        value = 0;
        thread = -1;
    }
    static fw::PoolPtr<NumberEvent> Create(int value, int thread = -1)
    {
        auto e = ReferencePool::Acquire<NumberEvent>();
        e->value = value;
        e->thread = thread;
        return e;
    }
    int value = 0;
    int thread = -1;
};

class OtherEvent : public EventArgs {
public:
    int Id() const override { return fw::EventIdOf<OtherEvent>(); }
    void Clear() override {}
};

class EventComponentTest : public ::testing::Test {
protected:
    void Poll() { m_Bus.Update(1.0f / 60, 1.0f / 60); }
    EventComponent m_Bus;
};

TEST_F(EventComponentTest, EachClassHasItsOwnFixedId)
{
    EXPECT_NE(NumberEvent::EventId(), fw::EventIdOf<OtherEvent>());
    EXPECT_EQ(NumberEvent::EventId(), fw::EventIdOf<NumberEvent>());
    EXPECT_NE(NumberEvent::EventId(), 0);
}

TEST_F(EventComponentTest, FiredTwiceIsDeliveredTwiceInOrderAtTheNextPoll)
{
    std::vector<int> seen;
    m_Bus.Subscribe<NumberEvent>([&](const void*, const NumberEvent& e) { seen.push_back(e.value); });
    m_Bus.Fire(this, NumberEvent::Create(1));
    m_Bus.Fire(this, NumberEvent::Create(2));
    EXPECT_TRUE(seen.empty()) << "Fire must only queue";
    EXPECT_EQ(m_Bus.QueuedCount(), 2u);
    Poll();
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    Poll();
    EXPECT_EQ(seen.size(), 2u) << "delivered once only";
}

TEST_F(EventComponentTest, HandlerGetsSenderAndOnlyItsEventId)
{
    const void* sender = nullptr;
    int numbers = 0;
    m_Bus.Subscribe(NumberEvent::EventId(), [&](const void* s, const EventArgs&) {
        sender = s;
        ++numbers;
    });
    int marker = 0;
    m_Bus.Fire(&marker, ReferencePool::Acquire<OtherEvent>());
    m_Bus.Fire(&marker, NumberEvent::Create(5));
    Poll();
    EXPECT_EQ(numbers, 1);
    EXPECT_EQ(sender, &marker);
}

TEST_F(EventComponentTest, ArgsGoBackToThePoolAfterDeliveryHandledOrNot)
{
    ReferencePool::RemoveAll<NumberEvent>();
    ReferencePool::RemoveAll<OtherEvent>();
    int payloadDuringDelivery = 0;
    m_Bus.Subscribe<NumberEvent>([&](const void*, const NumberEvent& e) { payloadDuringDelivery = e.value; });
    NumberEvent* raw = nullptr;
    {
        auto e = NumberEvent::Create(42);
        raw = e.get();
        m_Bus.Fire(this, std::move(e));
    }
    m_Bus.Fire(this, ReferencePool::Acquire<OtherEvent>());  // nobody listens
    EXPECT_EQ(ReferencePool::GetInfo<NumberEvent>().UnusedCount, 0u);
    Poll();
    EXPECT_EQ(payloadDuringDelivery, 42);
    EXPECT_EQ(ReferencePool::GetInfo<NumberEvent>().UnusedCount, 1u);
    EXPECT_EQ(ReferencePool::GetInfo<OtherEvent>().UnusedCount, 1u);
    auto reused = ReferencePool::Acquire<NumberEvent>();
    EXPECT_EQ(reused.get(), raw);
    EXPECT_EQ(reused->value, 0) << "cleared on the way back";
}

TEST_F(EventComponentTest, SubscribedDuringDeliveryMissesThatEventButGetsLaterOnes)
{
    std::vector<int> late;
    fw::SubscriptionId lateId;
    m_Bus.Subscribe<NumberEvent>([&](const void*, const NumberEvent& e) {
        if (!lateId.IsValid()) {
            lateId = m_Bus.Subscribe<NumberEvent>([&](const void*, const NumberEvent& x) { late.push_back(x.value); });
        }
        (void)e;
    });
    m_Bus.Fire(this, NumberEvent::Create(1));
    Poll();
    EXPECT_TRUE(late.empty());
    m_Bus.Fire(this, NumberEvent::Create(2));
    Poll();
    EXPECT_EQ(late, (std::vector<int>{2}));
}

TEST_F(EventComponentTest, UnsubscribingDuringDeliveryIsSafe)
{
    std::vector<std::pair<char, int>> calls;
    fw::SubscriptionId a, b, c;
    // a withdraws itself and the later b; c still runs, b never does again.
    a = m_Bus.Subscribe<NumberEvent>([&](const void*, const NumberEvent& e) {
        calls.emplace_back('a', e.value);
        m_Bus.Unsubscribe(a);
        m_Bus.Unsubscribe(b);
    });
    b = m_Bus.Subscribe<NumberEvent>([&](const void*, const NumberEvent& e) { calls.emplace_back('b', e.value); });
    c = m_Bus.Subscribe<NumberEvent>([&](const void*, const NumberEvent& e) { calls.emplace_back('c', e.value); });
    m_Bus.Fire(this, NumberEvent::Create(1));
    m_Bus.Fire(this, NumberEvent::Create(2));
    Poll();
    EXPECT_EQ(calls, (std::vector<std::pair<char, int>>{{'a', 1}, {'c', 1}, {'c', 2}}));
    EXPECT_FALSE(m_Bus.Check(a));
    EXPECT_FALSE(m_Bus.Check(b));
    EXPECT_TRUE(m_Bus.Check(c));
    EXPECT_EQ(m_Bus.Count(NumberEvent::EventId()), 1);
}

TEST_F(EventComponentTest, EventsFiredDuringDeliveryWaitForTheNextFrame)
{
    std::vector<int> seen;
    m_Bus.Subscribe<NumberEvent>([&](const void*, const NumberEvent& e) {
        seen.push_back(e.value);
        if (e.value < 3) m_Bus.Fire(this, NumberEvent::Create(e.value + 1));
    });
    m_Bus.Fire(this, NumberEvent::Create(1));
    Poll();
    EXPECT_EQ(seen, (std::vector<int>{1}));
    Poll();
    Poll();
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

TEST_F(EventComponentTest, TokensRemoveExactlyOneOfTwoIdenticalHandlers)
{
    int calls = 0;
    auto handler = [&](const void*, const EventArgs&) { ++calls; };
    auto first = m_Bus.Subscribe(NumberEvent::EventId(), handler);
    auto second = m_Bus.Subscribe(NumberEvent::EventId(), handler);
    EXPECT_NE(first, second);
    EXPECT_EQ(m_Bus.Count(NumberEvent::EventId()), 2);
    m_Bus.Unsubscribe(first);
    m_Bus.Unsubscribe(first);  // twice is harmless
    m_Bus.Unsubscribe(fw::SubscriptionId{});
    EXPECT_EQ(m_Bus.Count(NumberEvent::EventId()), 1);
    m_Bus.Fire(this, NumberEvent::Create(1));
    Poll();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(m_Bus.Check(second));
}

TEST_F(EventComponentTest, BadInputIsLoggedAndIgnored)
{
    fw::LogCapture log;
    auto none = m_Bus.Subscribe(NumberEvent::EventId(), fw::EventHandler{});
    EXPECT_FALSE(none.IsValid());
    EXPECT_EQ(m_Bus.Count(NumberEvent::EventId()), 0);
    m_Bus.Fire(this, nullptr);
    EXPECT_EQ(m_Bus.QueuedCount(), 0u);
    EXPECT_EQ(log.Count(fw::LogLevel::Error), 2u);
}

TEST_F(EventComponentTest, AFailingHandlerDoesNotStarveTheOthers)
{
    fw::LogCapture log;
    int after = 0;
    m_Bus.Subscribe<NumberEvent>([](const void*, const NumberEvent&) { throw std::runtime_error("boom"); });
    m_Bus.Subscribe<NumberEvent>([&](const void*, const NumberEvent&) { ++after; });
    m_Bus.Fire(this, NumberEvent::Create(1));
    m_Bus.Fire(this, NumberEvent::Create(2));
    Poll();
    EXPECT_EQ(after, 2);
    EXPECT_TRUE(log.Contains(fw::LogLevel::Error, "boom"));
}

TEST_F(EventComponentTest, FireNowDeliversInsideTheCall)
{
    int seen = 0;
    m_Bus.Subscribe<NumberEvent>([&](const void*, const NumberEvent& e) { seen = e.value; });
    m_Bus.FireNow(this, NumberEvent::Create(9));
    EXPECT_EQ(seen, 9);
    EXPECT_EQ(m_Bus.QueuedCount(), 0u);
}

TEST_F(EventComponentTest, FireFromEightThreadsLosesNothing)
{
    constexpr int kThreads = 8;
    constexpr int kPerThread = 2000;
    std::vector<std::vector<int>> perThread(kThreads);
    m_Bus.Subscribe<NumberEvent>([&](const void*, const NumberEvent& e) { perThread[e.thread].push_back(e.value); });

    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            while (!go.load()) std::this_thread::yield();
            for (int i = 0; i < kPerThread; ++i) m_Bus.Fire(this, NumberEvent::Create(i, t));
        });
    }
    go.store(true);
    for (auto& thread : threads) thread.join();
    Poll();
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(perThread[t].size(), static_cast<size_t>(kPerThread)) << "thread " << t;
        for (int i = 0; i < kPerThread; ++i) ASSERT_EQ(perThread[t][i], i) << "one thread's events keep their order";
    }
}

TEST_F(EventComponentTest, ShutdownReturnsQueuedArgsAndDropsHandlers)
{
    ReferencePool::RemoveAll<NumberEvent>();
    int calls = 0;
    auto id = m_Bus.Subscribe<NumberEvent>([&](const void*, const NumberEvent&) { ++calls; });
    m_Bus.Fire(this, NumberEvent::Create(1));
    m_Bus.Shutdown();
    EXPECT_EQ(ReferencePool::GetInfo<NumberEvent>().UnusedCount, 1u);
    EXPECT_FALSE(m_Bus.Check(id));
    Poll();
    EXPECT_EQ(calls, 0);
}

}  // namespace
