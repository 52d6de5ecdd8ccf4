#pragma once
// Downloads to files. Each download streams into a part file on a worker thread; only when the
// answer is whole does the file appear at its path (renamed into place, or left there by the
// download's own finishing step), so a broken or cancelled download never leaves a half-written
// file where it is used. Its progress and end are reported through its callbacks from this
// component's Update on the main thread, never inside AddDownload. The current speed is the bytes
// received over the last second of real time.
#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/framework/base/FrameworkComponent.h"
#include "platform/framework/net/HttpFetch.h"
#include "platform/framework/base/WorkerThreads.h"

namespace fw {

struct DownloadCallbacks {
    // The transfer has begun.
    std::function<void(int serialId)> start;
    // Bytes received so far; at most once a frame.
    std::function<void(int serialId, std::int64_t currentLength)> update;
    std::function<void(int serialId, const std::filesystem::path& downloadPath, std::int64_t length)> success;
    std::function<void(int serialId, const std::string& errorMessage)> failure;
};

struct DownloadInfo {
    std::string DownloadUri;
    std::filesystem::path DownloadPath;
    // Where the bytes land until the download is whole; empty for DownloadPath + ".part".
    std::filesystem::path PartPath;
    // Longest answer accepted; -1 for no limit.
    std::int64_t MaxLength = -1;
    // Runs on the worker once every byte is in the part file, and must leave the finished file at
    // DownloadPath; a non-empty answer fails the download. Empty: the part file is renamed there.
    std::function<std::string(const std::filesystem::path& partPath, const std::filesystem::path& downloadPath)> Finish;
    DownloadCallbacks Callbacks;
};

class DownloadComponent : public FrameworkComponent {
public:
    DownloadComponent();
    ~DownloadComponent() override;

    int Priority() const override { return ComponentPriority::Download; }
    void Update(float elapseSeconds, float realElapseSeconds) override;
    // Ends every download without callbacks.
    void Shutdown() override;

    // Queues the download and returns its serial id.
    int AddDownload(DownloadInfo info);
    // Cancels a download; its callbacks are not called again. False when no such download runs.
    bool RemoveDownload(int serialId);
    void RemoveAllDownloads();

    // Bytes per second over the last second of real time.
    float CurrentSpeed() const { return m_CurrentSpeed; }
    int TotalCount() const { return static_cast<int>(m_Downloads.size()); }

    void SetTimeout(std::chrono::milliseconds connect, std::chrono::milliseconds read);
    // Downloads that run at the same time; before the first download.
    void SetWorkerCount(int count) { m_Workers.SetCount(count); }

private:
    struct Download;
    struct Sample {
        std::int64_t bytes;
        float seconds;
    };

    void Run(const std::shared_ptr<Download>& download, HttpFetch::Limits limits);
    void Cancel(Download& download);

    HttpFetch::Limits m_Limits;
    int m_NextSerialId = 1;
    std::vector<std::shared_ptr<Download>> m_Downloads;  // main thread, in order of adding
    std::mutex m_Mutex;                                  // guards what the workers write into a download
    std::int64_t m_ReceivedSinceUpdate = 0;              // guarded by m_Mutex
    std::deque<Sample> m_Samples;
    float m_CurrentSpeed = 0.0f;
    WorkerThreads m_Workers{2};
};

}  // namespace fw
