#include "game/events/MainThreadDispatcher.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

#include "game/core/GameLog.h"

namespace game {

namespace {

// A routine to start on the dispatcher object that posted it.
struct Request {
    MainThreadDispatcher* poster = nullptr;
    std::unique_ptr<eng::Routine> routine;
};

// Shared by every dispatcher object and every posting thread; made on first use, never replaced.
// Re-entrant, so an action run by the drain (which holds it) can post.
struct Queue {
    std::recursive_mutex mutex;
    std::deque<Request> requests;
    // Posted for the next drain while one runs; joins the queue when it ends.
    std::deque<Request> nextDrain;
    bool draining = false;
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

constexpr const char* NONE_ALIVE = "MainThreadDispatcher: no dispatcher is alive; nothing can be posted";

}  // namespace

bool RunOnceRoutine::Step()
{
    if (m_Ran) return false;
    m_Ran = true;
    if (m_Action) m_Action();
    return true;
}

MainThreadDispatcher::MainThreadDispatcher(eng::GameObject& owner) : Behaviour(owner) {}

MainThreadDispatcher::~MainThreadDispatcher() { Leave(); }

bool MainThreadDispatcher::IsAlive() { return g_Shared.load(std::memory_order_acquire) != nullptr; }

MainThreadDispatcher& MainThreadDispatcher::Current()
{
    MainThreadDispatcher* shared = g_Shared.load(std::memory_order_acquire);
    if (shared == nullptr) {
        GameLog::LogError(NONE_ALIVE);
        throw std::runtime_error(NONE_ALIVE);
    }
    return *shared;
}

void MainThreadDispatcher::Post(Action action)
{
    if (!action) return;
    PostRoutine(std::make_unique<RunOnceRoutine>(std::move(action)));
}

void MainThreadDispatcher::PostRoutine(std::unique_ptr<eng::Routine> routine)
{
    if (!routine) return;
    Queue& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    queue.requests.push_back(Request{this, std::move(routine)});
}

bool MainThreadDispatcher::TryPost(Action action)
{
    MainThreadDispatcher* shared = g_Shared.load(std::memory_order_acquire);
    if (shared == nullptr) {
        GameLog::LogError("MainThreadDispatcher: no dispatcher is alive; the action is dropped");
        return false;
    }
    shared->Post(std::move(action));
    return true;
}

bool MainThreadDispatcher::TryPostNextDrain(Action action)
{
    MainThreadDispatcher* shared = g_Shared.load(std::memory_order_acquire);
    if (shared == nullptr) {
        GameLog::LogError("MainThreadDispatcher: no dispatcher is alive; the action is dropped");
        return false;
    }
    if (!action) return true;
    Queue& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    // Holding the lock while a drain runs means being that drain's own thread.
    auto& into = queue.draining ? queue.nextDrain : queue.requests;
    into.push_back(Request{shared, std::make_unique<RunOnceRoutine>(std::move(action))});
    return true;
}

void MainThreadDispatcher::Awake()
{
    m_Routines = std::make_unique<eng::RoutineRunner>(gameObject().engine());
    m_Routines->SetErrorHandler(
        [](std::string_view what) { GameLog::LogError("MainThreadDispatcher: a posted action failed: {}", what); });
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
    m_Routines.reset();
}

void MainThreadDispatcher::OnDrainHook(const eng::Time&)
{
    const auto& live = TheObjects().live;
    if (std::any_of(live.begin(), live.end(), [](const MainThreadDispatcher* d) { return d->IsActiveAndEnabled(); }))
        Drain();
}

void MainThreadDispatcher::Drain()
{
    Queue& queue = TheQueue();
    std::lock_guard lock(queue.mutex);  // held throughout; released however the loop ends
    queue.draining = true;
    struct EndOfDrain {
        Queue& queue;
        ~EndOfDrain()
        {
            queue.draining = false;
            for (Request& request : queue.nextDrain) queue.requests.push_back(std::move(request));
            queue.nextDrain.clear();
        }
    } endOfDrain{queue};
    while (!queue.requests.empty()) {
        Request request = std::move(queue.requests.front());
        queue.requests.pop_front();
        // A request outlives the object that posted it; then the first live one runs it.
        const auto& live = TheObjects().live;
        MainThreadDispatcher* runner =
            std::find(live.begin(), live.end(), request.poster) != live.end() ? request.poster : nullptr;
        if (runner == nullptr || !runner->IsActiveAndEnabled()) {
            const auto active = std::find_if(live.begin(), live.end(),
                                             [](const MainThreadDispatcher* d) { return d->IsActiveAndEnabled(); });
            runner = active != live.end() ? *active : runner;
        }
        if (runner == nullptr || !runner->m_Routines) continue;
        runner->m_Routines->Start(std::move(request.routine));
    }
}

}  // namespace game
