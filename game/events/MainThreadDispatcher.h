#pragma once
#include <cstddef>
#include <functional>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Routine.h"

namespace game {

// Carries work from other threads (the Android side's callbacks) onto the main thread. Any thread
// posts a parameterless action; it is wrapped in a RunOnceRoutine, and the drain, first thing in
// the framework update, starts each queued routine on the dispatcher object that posted it, whose
// first step runs the action at once. An action that throws is logged; the others still run.
//
// The queue's lock is held for the whole drain, actions included, and is re-entrant: an action
// that posts appends at once and its action runs in the same drain, after those already queued,
// while a post from another thread waits for the drain to end and runs in the next frame's. So an
// action must never wait for another thread that posts.
//
// The queue belongs to the class: it outlives dispatcher objects, and requests left in it run as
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
    // The shared dispatcher. Any thread. Raises std::runtime_error, on the calling thread, when
    // none is alive, so `Current().Post(...)` queues nothing then.
    static MainThreadDispatcher& Current();
    static MainThreadDispatcher& Instance() { return Current(); }

    // Queues the action (as a RunOnceRoutine). Any thread.
    void Post(Action action);
    void Enqueue(Action action) { Post(std::move(action)); }
    // Queues a routine to start on this object. Any thread.
    void PostRoutine(std::unique_ptr<eng::Routine> routine);

    // Queues the action when a dispatcher is alive; otherwise logs, queues nothing and answers
    // false. Any thread; the form to use from a thread that may outlive the dispatcher.
    static bool TryPost(Action action);
    // The same, but never in the drain that is running: an action posting this from the drain has
    // it run in the next frame's drain, so what it hands on is heard in a later frame than itself.
    static bool TryPostNextDrain(Action action);

    void Awake() override;
    void OnDestroy() override;

private:
    static void Drain();
    static void OnDrainHook(const eng::Time&);
    void Leave();

    std::unique_ptr<eng::RoutineRunner> m_Routines;
    bool m_Registered = false;
};

// A routine of two steps that holds only its action: the first runs the action and yields once,
// the second, a frame later, ends.
class RunOnceRoutine : public eng::Routine {
public:
    explicit RunOnceRoutine(MainThreadDispatcher::Action action) : m_Action(std::move(action)) {}
    bool Step() override;

private:
    MainThreadDispatcher::Action m_Action;
    bool m_Ran = false;
};

}  // namespace game
