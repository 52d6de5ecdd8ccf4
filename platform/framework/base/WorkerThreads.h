#pragma once
// A few threads that run posted jobs in posting order. The web-request and download components
// keep their transfers on them so no frame ever waits for the network.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace fw {

class WorkerThreads {
public:
    explicit WorkerThreads(int count = 2) : m_Count(count < 1 ? 1 : count) {}
    WorkerThreads(const WorkerThreads&) = delete;
    WorkerThreads& operator=(const WorkerThreads&) = delete;
    ~WorkerThreads() { Stop(); }

    // Takes effect when the threads next start.
    void SetCount(int count) { m_Count = count < 1 ? 1 : count; }
    int Count() const { return m_Count; }

    // Starts the threads on first use.
    void Post(std::function<void()> job);
    // Drops the jobs not yet begun and waits for the running ones; later posts start afresh.
    void Stop();

private:
    void Run();

    int m_Count;
    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::deque<std::function<void()>> m_Jobs;
    std::vector<std::thread> m_Threads;
    bool m_Stopping = false;
};

}  // namespace fw
