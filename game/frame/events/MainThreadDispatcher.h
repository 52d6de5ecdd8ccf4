#pragma once
#include <cstddef>
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"

namespace game {

// Carries work from other threads (the Android side's callbacks) onto the main thread. Any thread
// posts a parameterless action; the actions are run once a frame, first thing in the framework
// update, in the order their posters got the queue. An action posted while a drain runs, from any
// thread, waits for the next frame. An action that throws is logged; the others still run.
//
// The queue belongs to the class: it outlives dispatcher objects, and actions left in it run as
// soon as a dispatcher object is alive again. The first dispatcher object becomes the shared one.
class MainThreadDispatcher : public eng::Behaviour {
public:
    using Action = std::function<void()>;

    // Drains before every other framework module of the frame.
    static constexpr int DRAIN_ORDER = -100;

    explicit MainThreadDispatcher(eng::GameObject& owner);
    ~MainThreadDispatcher() override;

    // Whether a shared dispatcher exists. Any thread.
    static bool IsAlive();
    // The shared dispatcher, or nullptr with an error logged when none is alive. Any thread;
    // never throws, so a callback thread cannot be brought down by it.
    static MainThreadDispatcher* Current();
    static MainThreadDispatcher* Instance() { return Current(); }

    // Queues the action. Any thread.
    void Post(Action action);
    void Enqueue(Action action) { Post(std::move(action)); }

    // Queues the action when a dispatcher is alive; otherwise logs, queues nothing and answers
    // false. Any thread; the form to use from a thread that may outlive the dispatcher.
    static bool TryPost(Action action);

    void Awake() override;
    void OnDestroy() override;

private:
    static void PostToQueue(Action action);
    static void Drain();
    static void OnDrainHook(const eng::Time&);
    void Leave();

    bool m_Registered = false;
};

}  // namespace game
