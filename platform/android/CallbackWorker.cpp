/*
 * Runs posted tasks one at a time on a single thread, taken from a heap by due time. Post pushes
 * an entry and wakes Run, which sleeps until the top entry is due and runs it with the mutex
 * released. WaitIdle sleeps on a second condition that Run signals when the queue is empty.
 */
#include "platform/android/CallbackWorker.h"

#include <algorithm>

namespace android {

CallbackWorker::CallbackWorker() : m_Thread([this] { Run(); }) {}

CallbackWorker::~CallbackWorker()
{
    {
        const std::lock_guard lock(m_Mutex);
        m_Stop = true;
    }
    m_Wake.notify_all();
    m_Thread.join();
}

bool CallbackWorker::Later(const Entry& a, const Entry& b)
{
    // The heap functions keep the greatest element on top, so comparing by "later" puts the
    // earliest there.
    return a.due != b.due ? a.due > b.due : a.order > b.order;
}

void CallbackWorker::Post(Clock::duration delay, Task task)
{
    if (!task) return;
    {
        const std::lock_guard lock(m_Mutex);
        if (m_Stop) return;
        m_Queue.push_back(
            Entry{Clock::now() + std::max(delay, Clock::duration::zero()), m_NextOrder++, std::move(task)});
        std::push_heap(m_Queue.begin(), m_Queue.end(), Later);
    }
    m_Wake.notify_all();
}

bool CallbackWorker::WaitIdle(Clock::duration timeout) const
{
    if (IsWorkerThread()) return false;
    std::unique_lock lock(m_Mutex);
    return m_Idle.wait_for(lock, timeout, [this] { return m_Queue.empty() && !m_Busy; });
}

std::size_t CallbackWorker::Pending() const
{
    const std::lock_guard lock(m_Mutex);
    return m_Queue.size() + (m_Busy ? 1 : 0);
}

void CallbackWorker::Run()
{
    std::unique_lock lock(m_Mutex);
    while (!m_Stop) {
        if (m_Queue.empty()) {
            m_Wake.wait(lock);
            continue;
        }
        const Clock::time_point due = m_Queue.front().due;
        if (Clock::now() < due) {
            m_Wake.wait_until(lock, due);
            // A sooner task may have been posted during the wait, so the top is read again.
            continue;
        }
        std::pop_heap(m_Queue.begin(), m_Queue.end(), Later);
        Task task = std::move(m_Queue.back().task);
        m_Queue.pop_back();
        m_Busy = true;
        // Unlocked, so the task itself may call Post.
        lock.unlock();
        try {
            task();
        } catch (...) {
            // A listener that throws must not take the Android side's thread down with it.
        }
        task = nullptr;  // captures die off the lock, before the worker reports idle
        lock.lock();
        m_Busy = false;
        if (m_Queue.empty()) m_Idle.notify_all();
    }
    // Stop is checked before each task, so even overdue ones are dropped here.
    m_Queue.clear();
    m_Idle.notify_all();
}

}  // namespace android
