#pragma once
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace android {

// The Android side's own thread: answers are run here after their latency, in due order (ties in
// posting order), never on the game's thread, so the game's hand-off to its main thread is real.
class CallbackWorker {
public:
    using Clock = std::chrono::steady_clock;
    using Task = std::function<void()>;

    CallbackWorker();
    CallbackWorker(const CallbackWorker&) = delete;
    CallbackWorker& operator=(const CallbackWorker&) = delete;
    // Lets a running task finish; answers not yet due are dropped, as when the app goes away.
    ~CallbackWorker();

    void Post(Clock::duration delay, Task task);

    // Waits until nothing is queued or running. False on timeout, and at once when asked from the
    // worker itself (it would wait for its own task).
    bool WaitIdle(Clock::duration timeout) const;
    std::size_t Pending() const;
    bool IsWorkerThread() const { return std::this_thread::get_id() == m_Thread.get_id(); }

private:
    struct Entry {
        Clock::time_point due;
        std::uint64_t order;
        Task task;
    };
    static bool Later(const Entry& a, const Entry& b);
    void Run();

    mutable std::mutex m_Mutex;
    std::condition_variable m_Wake;
    mutable std::condition_variable m_Idle;
    std::vector<Entry> m_Queue;  // a heap, earliest due on top
    std::uint64_t m_NextOrder = 0;
    bool m_Busy = false;
    bool m_Stop = false;
    std::thread m_Thread;
};

}  // namespace android
