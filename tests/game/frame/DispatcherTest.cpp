#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <functional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "game/events/MainThreadDispatcher.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Routine.h"
#include "platform/framework/base/LogCapture.h"

namespace {

using game::MainThreadDispatcher;

class Dispatcher : public ::testing::Test {
protected:
    eng::Engine engine;
    eng::GameObject& holder = engine.CreateGameObject("dispatcher");
    MainThreadDispatcher& dispatcher = holder.AddComponent<MainThreadDispatcher>();
};

// Records what ran, with the thread it ran on; posting threads only ever add actions.
struct Journal {
    std::vector<int> ran;
    bool allOnMain = true;
    std::thread::id main = std::this_thread::get_id();
    std::function<void()> Entry(int n)
    {
        return [this, n] {
            ran.push_back(n);
            allOnMain = allOnMain && std::this_thread::get_id() == main;
        };
    }
};

TEST_F(Dispatcher, PostsFromWorkersRunInOrderOnTheMainThreadNextFrame)
{
    EXPECT_TRUE(MainThreadDispatcher::IsAlive());
    EXPECT_EQ(&MainThreadDispatcher::Current(), &dispatcher);
    Journal journal;
    for (int i = 0; i < 10; ++i) std::thread([&, i] { MainThreadDispatcher::Current().Post(journal.Entry(i)); }).join();
    EXPECT_TRUE(journal.ran.empty()) << "nothing runs inside a post";

    // The drain comes first in the frame, before behaviours' Update.
    struct Probe : eng::Behaviour {
        Probe(eng::GameObject& go, Journal& j) : Behaviour(go), journal(j) {}
        void Update() override { seenInUpdate = journal.ran.size(); }
        Journal& journal;
        size_t seenInUpdate = 0;
    };
    Probe& probe = engine.CreateGameObject("probe").AddComponent<Probe>(journal);
    engine.Tick(1.0f / 60);
    EXPECT_EQ(journal.ran, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(journal.allOnMain);
    EXPECT_EQ(probe.seenInUpdate, 10u);
}

TEST_F(Dispatcher, AnActionPostedByAnActionRunsInTheSameDrainAfterThoseQueued)
{
    Journal journal;
    dispatcher.Post([&] {
        journal.Entry(1)();
        MainThreadDispatcher::Current().Post(journal.Entry(3));
    });
    dispatcher.Post(journal.Entry(2));
    // A second dispatcher object drains the same queue, but the queue is still drained once a frame.
    eng::GameObject& second = engine.CreateGameObject("second");
    MainThreadDispatcher& other = second.AddComponent<MainThreadDispatcher>();
    EXPECT_EQ(&MainThreadDispatcher::Current(), &dispatcher) << "the first object stays the shared one";
    engine.Tick(1.0f / 60);
    EXPECT_EQ(journal.ran, (std::vector<int>{1, 2, 3}));
    engine.Tick(1.0f / 60);
    EXPECT_EQ(journal.ran, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(journal.allOnMain);
    (void)other;
}

TEST_F(Dispatcher, AnActionPostedForTheNextDrainRunsAFrameLaterEvenFromADrain)
{
    Journal journal;
    dispatcher.Post([&] {
        journal.Entry(1)();
        MainThreadDispatcher::TryPostNextDrain(journal.Entry(3));
    });
    dispatcher.Post(journal.Entry(2));
    engine.Tick(1.0f / 60);
    EXPECT_EQ(journal.ran, (std::vector<int>{1, 2}));
    engine.Tick(1.0f / 60);
    EXPECT_EQ(journal.ran, (std::vector<int>{1, 2, 3}));
    // Outside a drain it is an ordinary post.
    MainThreadDispatcher::TryPostNextDrain(journal.Entry(4));
    engine.Tick(1.0f / 60);
    EXPECT_EQ(journal.ran, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(journal.allOnMain);
}

// A worker's post that comes while the drain runs waits for the drain's end: it runs a frame later.
// (The action does not wait for the worker's post, which would wait for the drain in turn.)
TEST_F(Dispatcher, APostFromAnotherThreadDuringADrainRunsInTheNextFrame)
{
    Journal journal;
    std::atomic<bool> posting{false};
    std::thread worker;
    dispatcher.Post([&] {
        journal.Entry(1)();
        worker = std::thread([&] {
            posting = true;
            MainThreadDispatcher::Current().Post(journal.Entry(2));
        });
        while (!posting) std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // let it reach the lock
    });
    engine.Tick(1.0f / 60);
    EXPECT_EQ(journal.ran, std::vector<int>{1});
    worker.join();
    engine.Tick(1.0f / 60);
    EXPECT_EQ(journal.ran, (std::vector<int>{1, 2}));
    EXPECT_TRUE(journal.allOnMain);
}

// A posted routine starts inside the drain: its first step at once, the rest once a frame.
TEST_F(Dispatcher, APostedRoutineTakesItsFirstStepInTheDrain)
{
    struct Steps : eng::Routine {
        explicit Steps(std::vector<int>& s) : steps(s) {}
        bool Step() override
        {
            steps.push_back(static_cast<int>(steps.size()));
            return steps.size() < 3;
        }
        std::vector<int>& steps;
    };
    std::vector<int> steps;
    std::thread([&] { MainThreadDispatcher::Current().PostRoutine(std::make_unique<Steps>(steps)); }).join();
    EXPECT_TRUE(steps.empty());
    engine.Tick(1.0f / 60);
    EXPECT_EQ(steps, (std::vector<int>{0, 1}));  // the drain's first step, then the frame's
    engine.Tick(1.0f / 60);
    engine.Tick(1.0f / 60);
    EXPECT_EQ(steps, (std::vector<int>{0, 1, 2}));
}

TEST_F(Dispatcher, FailingActionIsLoggedAndTheRestStillRun)
{
    fw::LogCapture log;
    Journal journal;
    dispatcher.Post(journal.Entry(1));
    dispatcher.Post([] { throw std::runtime_error("ad callback broke"); });
    dispatcher.Post(journal.Entry(2));
    dispatcher.Post([] { throw 42; });
    dispatcher.Post(journal.Entry(3));
    engine.Tick(1.0f / 60);
    EXPECT_EQ(journal.ran, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(log.Contains(fw::LogLevel::Error, "ad callback broke"));
    EXPECT_EQ(log.Count(fw::LogLevel::Error, "MainThreadDispatcher"), 2u);
    // The queue's lock was let go: posting and draining go on.
    std::thread([&] { dispatcher.Post(journal.Entry(4)); }).join();
    engine.Tick(1.0f / 60);
    EXPECT_EQ(journal.ran.back(), 4);
}

TEST_F(Dispatcher, ManyThreadsPostingWhileFramesRunLoseNothing)
{
    constexpr int kThreads = 8;
    constexpr int kPosts = 500;
    std::vector<std::vector<int>> seen(kThreads);  // main thread only
    std::atomic<int> done{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t)
        workers.emplace_back([&, t] {
            for (int i = 0; i < kPosts; ++i) MainThreadDispatcher::Current().Post([&, t, i] { seen[t].push_back(i); });
            ++done;
        });
    while (done < kThreads) engine.Tick(1.0f / 60);
    for (auto& w : workers) w.join();
    engine.Tick(1.0f / 60);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), size_t(kPosts)) << "thread " << t;
        for (int i = 0; i < kPosts; ++i) ASSERT_EQ(seen[t][i], i) << "each thread's posts keep their order";
    }
}

TEST_F(Dispatcher, DestroyedDispatcherLeavesItsQueueForTheNextOne)
{
    Journal journal;
    holder.SetActive(false);  // an inactive dispatcher does not drain
    dispatcher.Post(journal.Entry(1));
    engine.Destroy(holder);
    engine.Tick(1.0f / 60);
    EXPECT_FALSE(MainThreadDispatcher::IsAlive());
    EXPECT_TRUE(journal.ran.empty());

    engine.CreateGameObject("next").AddComponent<MainThreadDispatcher>();
    EXPECT_TRUE(MainThreadDispatcher::IsAlive());
    engine.Tick(1.0f / 60);
    EXPECT_EQ(journal.ran, std::vector<int>{1});
}

TEST(DispatcherAbsent, CurrentRaisesOnThePostingThreadAndNothingIsQueued)
{
    fw::LogCapture log;
    eng::Engine engine;
    ASSERT_FALSE(MainThreadDispatcher::IsAlive());
    std::atomic<bool> ran{false};
    bool raised = false;
    bool posted = true;
    std::thread([&] {
        try {
            MainThreadDispatcher::Current().Post([&] { ran = true; });
        } catch (const std::runtime_error&) {
            raised = true;
        }
        posted = MainThreadDispatcher::TryPost([&] { ran = true; });
    }).join();
    EXPECT_TRUE(raised);
    EXPECT_FALSE(posted);
    EXPECT_EQ(log.Count(fw::LogLevel::Error, "no dispatcher is alive"), 2u);

    // The refused action is gone for good, also once a dispatcher exists.
    engine.CreateGameObject("late").AddComponent<MainThreadDispatcher>();
    engine.Tick(1.0f / 60);
    EXPECT_FALSE(ran);
}

}  // namespace
