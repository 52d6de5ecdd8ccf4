/*
 * Checks which callback of JavaStringCallbackProxy hears each kind of answer, and that handlers
 * can be added while texts are delivered. The first test calls the methods through a table of
 * member pointers and compares the letters that the callbacks leave. The second checks the order
 * of added handlers, then lets several threads add while another delivers, and counts only after
 * all have joined.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "game/services/JavaStringCallbackProxy.h"

namespace {

using game::JavaStringCallbackProxy;
using Method = void (JavaStringCallbackProxy::*)(const std::string&);

TEST(JavaStringCallbackProxy, EachMethodReachesItsCallbackAndAnEmptyOneDropsTheText)
{
    struct Case {
        const char* name;
        Method method;
        bool withThird;
        std::string heard;  // which callbacks heard the text: f, s, t
    };
    // Success and result go to the first callback and fail to the second. Cancel and time-out go
    // to the third, or to the second when no third was given, as the last two rows show.
    const std::vector<Case> cases = {
        {"success", &JavaStringCallbackProxy::OnSuccess, true, "f"},
        {"result", &JavaStringCallbackProxy::OnResult, true, "f"},
        {"fail", &JavaStringCallbackProxy::OnFail, true, "s"},
        {"cancel", &JavaStringCallbackProxy::OnCancel, true, "t"},
        {"time-out", &JavaStringCallbackProxy::OnTimeout, true, "t"},
        {"cancel without a third", &JavaStringCallbackProxy::OnCancel, false, "s"},
        {"time-out without a third", &JavaStringCallbackProxy::OnTimeout, false, "s"},
    };
    for (const Case& c : cases) {
        std::string heard;
        // Each handler appends its own letter, so comparing the strings also catches a text heard
        // twice or by a second callback.
        const auto mark = [&heard](char who) {
            return [&heard, who](const std::string& text) {
                EXPECT_EQ(text, "order-7");
                heard += who;
            };
        };
        JavaStringCallbackProxy proxy(mark('f'), mark('s'),
                                      c.withThird ? JavaStringCallbackProxy::Handler(mark('t')) : nullptr);
        (proxy.*c.method)("order-7");
        EXPECT_EQ(heard, c.heard) << c.name;
    }
    // Nothing is compared here: the calls pass if none of them throws or crashes without a
    // callback.
    JavaStringCallbackProxy empty;
    for (const Case& c : cases) (empty.*c.method)("dropped");
}

TEST(JavaStringCallbackProxy, AddedHandlersRunInOrderAndNoAdditionFromManyThreadsIsLost)
{
    std::vector<int> order;
    JavaStringCallbackProxy proxy([&order](const std::string&) { order.push_back(0); });
    // "First" names the callback, not the place in line: the new handler runs after those already
    // there.
    proxy.AddFirst([&order](const std::string&) { order.push_back(1); });
    proxy.AddFirst([&order](const std::string&) { order.push_back(2); });
    proxy.OnSuccess("x");
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));

    // Eight threads add 500 handlers each to every callback while texts are being delivered.
    constexpr int kThreads = 8, kEach = 500;
    std::atomic<int> calls{0};
    JavaStringCallbackProxy busy;
    // Holds the threads back until all are created, so that additions and deliveries overlap.
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&] {
            while (!go) std::this_thread::yield();
            for (int i = 0; i < kEach; ++i) {
                busy.AddFirst([&calls](const std::string&) { ++calls; });
                busy.AddSecond([&calls](const std::string&) { ++calls; });
                busy.AddThird([&calls](const std::string&) { ++calls; });
            }
        });
    std::thread reader([&] {
        while (!go) std::this_thread::yield();
        // How many handlers each delivery meets differs from run to run, so nothing is checked
        // here.
        for (int i = 0; i < 200; ++i) busy.OnFail("meanwhile");
    });
    go = true;
    for (std::thread& t : threads) t.join();
    reader.join();
    // Drops what the reader's deliveries counted; with all threads joined, the three calls below
    // give an exact number.
    calls = 0;
    busy.OnSuccess("a");
    busy.OnFail("b");
    busy.OnCancel("c");
    // Each callback holds 8 * 500 = 4000 handlers, so one text to each makes 12000 calls. A lost
    // addition would lower the number.
    EXPECT_EQ(calls, 3 * kThreads * kEach);
}

}  // namespace
