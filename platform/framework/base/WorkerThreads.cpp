/*
 * Runs posted jobs on threads sharing one locked queue. A post that finds no threads starts them;
 * they sleep until a job or the stop flag wakes them.
 */
#include "platform/framework/base/WorkerThreads.h"

#include <utility>

namespace fw {

void WorkerThreads::Post(std::function<void()> job)
{
    std::lock_guard lock(m_Mutex);
    m_Jobs.push_back(std::move(job));
    if (m_Threads.empty()) {
        m_Stopping = false;
        for (int i = 0; i < m_Count; ++i) m_Threads.emplace_back([this] { Run(); });
    }
    m_Wake.notify_one();
}

void WorkerThreads::Stop()
{
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(m_Mutex);
        m_Stopping = true;
        m_Jobs.clear();
        // Taken out so the joins happen without the lock, which each thread needs to see the flag.
        threads.swap(m_Threads);
    }
    m_Wake.notify_all();
    for (std::thread& thread : threads) thread.join();
}

void WorkerThreads::Run()
{
    std::unique_lock lock(m_Mutex);
    while (true) {
        m_Wake.wait(lock, [this] { return m_Stopping || !m_Jobs.empty(); });
        if (m_Stopping) return;
        std::function<void()> job = std::move(m_Jobs.front());
        m_Jobs.pop_front();
        // Unlocked during the job, so other threads can take work.
        lock.unlock();
        job();
        lock.lock();
    }
}

}  // namespace fw
