/*
 * Runs tasks through a real CallbackWorker and checks their order, their thread and what happens
 * to a throwing or undue one. The tests post closures, block in WaitIdle until the worker has run
 * them, and then read what the closures left behind. WaitIdle answers false when its time runs out
 * with a task still pending.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/android/CallbackWorker.h"

namespace {

using android::CallbackWorker;
using namespace std::chrono_literals;

TEST(CallbackWorker, RunsTasksOffTheCallerInDueOrderTiesInPostingOrder)
{
    CallbackWorker worker;
    std::mutex mutex;
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    auto note = [&](int n) {
        return [&, n] {
            const std::lock_guard lock(mutex);
            order.push_back(n);
            threads.push_back(std::this_thread::get_id());
        };
    };
    worker.Post(60ms, note(3));
    worker.Post(20ms, note(1));
    worker.Post(20ms, note(2));
    worker.Post(-5ms, note(0));  // a negative latency is no latency
    ASSERT_TRUE(worker.WaitIdle(5s));
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
    for (const auto id : threads) EXPECT_NE(id, std::this_thread::get_id());
    EXPECT_EQ(worker.Pending(), 0u);
}

TEST(CallbackWorker, SurvivesAThrowingTaskAndDropsUndueTasksWhenDestroyed)
{
    // Declared outside the block so that it outlives the worker and can be read after its
    // destructor.
    std::atomic<int> ran{0};
    {
        CallbackWorker worker;
        worker.Post(0ms, [] { throw std::runtime_error("listener fault"); });
        worker.Post(0ms, [&] { ++ran; });
        ASSERT_TRUE(worker.WaitIdle(5s));
        EXPECT_EQ(ran.load(), 1);
        worker.Post(10s, [&] { ++ran; });
        EXPECT_EQ(worker.Pending(), 1u);
        EXPECT_FALSE(worker.WaitIdle(20ms));
    }
    EXPECT_EQ(ran.load(), 1);
}

TEST(CallbackWorker, WaitIdleFromItsOwnTaskDoesNotHang)
{
    CallbackWorker worker;
    std::atomic<bool> answer{true};
    // The calling task is itself unfinished, so the worker cannot be idle; answer starts true to
    // show that the false came from the call.
    worker.Post(0ms, [&] { answer = worker.WaitIdle(1s); });
    ASSERT_TRUE(worker.WaitIdle(5s));
    EXPECT_FALSE(answer.load());
}

}  // namespace
