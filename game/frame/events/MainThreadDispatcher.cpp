#include "game/frame/events/MainThreadDispatcher.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <exception>
#include <mutex>
#include <utility>
#include <vector>

#include "game/core/GameLog.h"

namespace game {

namespace {

// Shared by every dispatcher object and every posting thread; made on first use, never replaced.
struct Queue {
    std::mutex mutex;
    std::deque<MainThreadDispatcher::Action> actions;
};

Queue& TheQueue()
{
    static Queue queue;
    return queue;
}

std::atomic<MainThreadDispatcher*> g_Shared{nullptr};

// Main thread only: the live dispatcher objects and the one frame hook they share, so the queue
// is drained once a frame however many objects there are.
struct Objects {
    std::vector<MainThreadDispatcher*> live;
    eng::Engine* hookEngine = nullptr;
    eng::HookId hook = 0;
};

Objects& TheObjects()
{
    static Objects objects;
    return objects;
}

}  // namespace

MainThreadDispatcher::MainThreadDispatcher(eng::GameObject& owner) : Behaviour(owner) {}

MainThreadDispatcher::~MainThreadDispatcher() { Leave(); }

bool MainThreadDispatcher::IsAlive() { return g_Shared.load(std::memory_order_acquire) != nullptr; }

MainThreadDispatcher* MainThreadDispatcher::Current()
{
    MainThreadDispatcher* shared = g_Shared.load(std::memory_order_acquire);
    if (!shared) GameLog::LogError("MainThreadDispatcher: no dispatcher is alive; nothing can be posted");
    return shared;
}

void MainThreadDispatcher::Post(Action action) { PostToQueue(std::move(action)); }

bool MainThreadDispatcher::TryPost(Action action)
{
    if (!IsAlive()) {
        GameLog::LogError("MainThreadDispatcher: no dispatcher is alive; the action is dropped");
        return false;
    }
    PostToQueue(std::move(action));
    return true;
}

void MainThreadDispatcher::PostToQueue(Action action)
{
    if (!action) return;
    Queue& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    queue.actions.push_back(std::move(action));
}

void MainThreadDispatcher::Awake()
{
    Objects& objects = TheObjects();
    objects.live.push_back(this);
    m_Registered = true;
    if (objects.live.size() == 1) {
        objects.hookEngine = &gameObject().engine();
        objects.hook = objects.hookEngine->AddHook(eng::FrameStage::FrameworkUpdate, &OnDrainHook, DRAIN_ORDER);
    }
    MainThreadDispatcher* none = nullptr;
    if (g_Shared.compare_exchange_strong(none, this, std::memory_order_acq_rel))
        gameObject().engine().DontDestroyOnLoad(gameObject());
}

void MainThreadDispatcher::OnDestroy() { Leave(); }

void MainThreadDispatcher::Leave()
{
    if (!m_Registered) return;
    m_Registered = false;
    MainThreadDispatcher* self = this;
    g_Shared.compare_exchange_strong(self, nullptr, std::memory_order_acq_rel);
    Objects& objects = TheObjects();
    std::erase(objects.live, this);
    if (objects.live.empty() && objects.hookEngine) {
        objects.hookEngine->RemoveHook(objects.hook);
        objects.hookEngine = nullptr;
        objects.hook = 0;
    }
}

void MainThreadDispatcher::OnDrainHook(const eng::Time&)
{
    const auto& live = TheObjects().live;
    if (std::any_of(live.begin(), live.end(), [](const MainThreadDispatcher* d) { return d->IsActiveAndEnabled(); }))
        Drain();
}

void MainThreadDispatcher::Drain()
{
    // Take the whole batch and run it without the lock: posters never wait for an action, an
    // action may post, and whatever is posted now belongs to the next frame.
    std::deque<Action> batch;
    {
        Queue& queue = TheQueue();
        std::lock_guard lock(queue.mutex);
        batch.swap(queue.actions);
    }
    for (Action& action : batch) {
        try {
            action();
        } catch (const std::exception& e) {
            GameLog::LogError("MainThreadDispatcher: a posted action failed: {}", e.what());
        } catch (...) {
            GameLog::LogError("MainThreadDispatcher: a posted action failed with an unknown error");
        }
    }
}

}  // namespace game
