/*
 * Runs each download on a worker thread and reports it from the main thread. AddDownload queues a
 * shared Download, Run fetches it into the part file and records progress and outcome under
 * m_Mutex, and Update copies that state under the lock before calling the callbacks without it.
 * Cancelling marks the download, stops its fetch and takes it off the list, while the worker's own
 * reference keeps the object alive until Run returns.
 */
#include "platform/framework/net/DownloadComponent.h"

#include <algorithm>
#include <fstream>
#include <system_error>
#include <utility>

#include "platform/framework/base/Log.h"
#include "platform/framework/resource/ResourceCodec.h"

namespace fw {

namespace {
constexpr float kSpeedWindowSeconds = 1.0f;
constexpr std::size_t kMaxSamples = 600;  // frames of no time at all must not grow the window
}  // namespace

struct DownloadComponent::Download {
    int serialId = 0;
    DownloadInfo info;
    HttpFetch fetch;
    bool cancelled = false;  // written on the main thread under m_Mutex
    bool reported = false;   // its end has been reported; main thread
    bool startReported = false;
    // Starts at -1 so that a length of 0 already counts as a change and is reported once.
    std::int64_t lengthReported = -1;
    // Written by the worker under m_Mutex.
    bool started = false;
    bool done = false;
    std::int64_t received = 0;
    std::string error;
};

DownloadComponent::DownloadComponent() = default;

DownloadComponent::~DownloadComponent() { Shutdown(); }

void DownloadComponent::SetTimeout(std::chrono::milliseconds connect, std::chrono::milliseconds read)
{
    m_Limits.ConnectTimeout = connect;
    m_Limits.ReadTimeout = read;
}

int DownloadComponent::AddDownload(DownloadInfo info)
{
    auto download = std::make_shared<Download>();
    download->serialId = m_NextSerialId++;
    // "data/a.pak" gets "data/a.pak.part": the same directory, so the later rename does not have
    // to cross file systems.
    if (info.PartPath.empty()) info.PartPath = info.DownloadPath.string() + ".part";
    download->info = std::move(info);
    m_Downloads.push_back(download);
    // The worker gets its own copy, so a later SetTimeout affects only downloads added after it.
    HttpFetch::Limits limits = m_Limits;
    limits.MaxLength = download->info.MaxLength;
    // The captured shared_ptr keeps the Download valid for the worker after RemoveDownload has
    // dropped it from the list.
    m_Workers.Post([this, download, limits] { Run(download, limits); });
    return download->serialId;
}

void DownloadComponent::Run(const std::shared_ptr<Download>& download, HttpFetch::Limits limits)
{
    {
        std::lock_guard lock(m_Mutex);
        // Cancelled while still queued: nothing is fetched or written, and no end is recorded
        // because the list no longer holds it.
        if (download->cancelled) return;
        download->started = true;
    }
    const DownloadInfo& info = download->info;
    std::error_code ec;
    std::string error;
    // The result in ec is not looked at, since a missing directory shows up as the failed open
    // just below.
    if (info.PartPath.has_parent_path()) std::filesystem::create_directories(info.PartPath.parent_path(), ec);
    {
        std::ofstream part(info.PartPath, std::ios::binary | std::ios::trunc);
        if (!part) {
            error = "cannot write " + info.PartPath.string();
        } else {
            // The sink runs on this worker thread. It writes before taking the lock, so Update
            // does not wait for the disk, and returning false makes Get break off.
            error = download->fetch.Get(info.DownloadUri, limits, [&](const char* data, std::size_t size) {
                part.write(data, static_cast<std::streamsize>(size));
                if (!part) return false;
                std::lock_guard lock(m_Mutex);
                download->received += static_cast<std::int64_t>(size);
                m_ReceivedSinceUpdate += static_cast<std::int64_t>(size);
                return true;
            });
            // Closing writes out what is still buffered, so a full disk may show only now; hence
            // the second check of the stream.
            part.close();
            if (error.empty() && !part) error = "cannot write " + info.PartPath.string();
        }
    }
    if (error.empty() && !ResourceCodec::SyncFile(info.PartPath)) error = "cannot flush " + info.PartPath.string();
    // Catches a cancel that came after the last byte, before the file is put in place.
    if (error.empty() && download->fetch.IsStopped()) error = "cancelled";
    if (error.empty()) {
        if (info.Finish) {
            error = info.Finish(info.PartPath, info.DownloadPath);
        } else {
            if (info.DownloadPath.has_parent_path())
                std::filesystem::create_directories(info.DownloadPath.parent_path(), ec);
            std::filesystem::rename(info.PartPath, info.DownloadPath, ec);
            if (ec) error = "cannot move the download to " + info.DownloadPath.string() + ": " + ec.message();
        }
    }
    // ec can be reused here because any rename failure has already been turned into text.
    std::filesystem::remove(info.PartPath, ec);  // gone already when renamed
    // error and done are set under one lock, so once Update sees done, error and received are
    // final and can be read without it.
    std::lock_guard lock(m_Mutex);
    download->error = std::move(error);
    download->done = true;
}

void DownloadComponent::Update(float /*elapseSeconds*/, float realElapseSeconds)
{
    std::int64_t received = 0;
    struct Report {
        std::shared_ptr<Download> download;
        bool start = false;
        std::int64_t length = -1;  // an update to report, or -1
        bool done = false;
    };
    std::vector<Report> reports;
    {
        std::lock_guard lock(m_Mutex);
        received = std::exchange(m_ReceivedSinceUpdate, 0);
        for (const auto& download : m_Downloads) {
            // The report holds a shared_ptr, so the Download and its callbacks outlive a removal
            // made from inside one of them.
            Report report{download};
            if (download->started && !download->startReported) report.start = true;
            if (download->started && download->received != download->lengthReported) report.length = download->received;
            report.done = download->done;
            if (report.start || report.length >= 0 || report.done) reports.push_back(std::move(report));
        }
    }

    m_Samples.push_back({received, std::max(realElapseSeconds, 0.0f)});
    float seconds = 0.0f;
    std::int64_t bytes = 0;
    for (const Sample& sample : m_Samples) {
        seconds += sample.seconds;
        bytes += sample.bytes;
    }
    // Drops the oldest samples while the rest still cover a second. Frames of 0.5 s with 100, 300
    // and 500 bytes: without the first, 1.0 s remain, so it goes and the speed is 800 / 1.0 = 800
    // bytes per second.
    while (m_Samples.size() > kMaxSamples ||
           (m_Samples.size() > 1 && seconds - m_Samples.front().seconds >= kSpeedWindowSeconds)) {
        seconds -= m_Samples.front().seconds;
        bytes -= m_Samples.front().bytes;
        m_Samples.pop_front();
    }
    m_CurrentSpeed = seconds > 0.0f ? static_cast<float>(bytes) / seconds : 0.0f;

    // Callbacks may add or remove downloads; a download removed by an earlier callback is skipped.
    for (Report& report : reports) {
        Download& download = *report.download;
        // m_Mutex is not held in this loop: callbacks may call RemoveDownload, which locks it, and
        // std::mutex is not recursive.
        if (download.cancelled || download.reported) continue;
        const DownloadCallbacks& callbacks = download.info.Callbacks;
        if (report.start) {
            download.startReported = true;
            if (callbacks.start) callbacks.start(download.serialId);
        }
        // Checked again after each callback, as the start or update callback may have removed this
        // very download.
        if (download.cancelled) continue;
        if (report.length >= 0) {
            download.lengthReported = report.length;
            if (callbacks.update) callbacks.update(download.serialId, report.length);
        }
        if (download.cancelled || !report.done) continue;
        // Set before the final callback, so RemoveDownload called from there with this id returns
        // false.
        download.reported = true;
        if (download.error.empty()) {
            if (callbacks.success) callbacks.success(download.serialId, download.info.DownloadPath, download.received);
        } else {
            Log::Info("Download {} of '{}' failed: {}", download.serialId, download.info.DownloadUri, download.error);
            if (callbacks.failure) callbacks.failure(download.serialId, download.error);
        }
    }
    std::lock_guard lock(m_Mutex);
    // Finished downloads leave the list only after the loop, and are found by their flag because
    // callbacks may have changed the list meanwhile.
    std::erase_if(m_Downloads, [](const auto& download) { return download->reported; });
}

void DownloadComponent::Cancel(Download& download)
{
    {
        std::lock_guard lock(m_Mutex);
        download.cancelled = true;
    }
    // The flag stops a download still in the queue, Stop one that is already running. It is called
    // after m_Mutex is released, so this lock and the fetch's own are not held together.
    download.fetch.Stop();
}

bool DownloadComponent::RemoveDownload(int serialId)
{
    const auto it = std::find_if(m_Downloads.begin(), m_Downloads.end(),
                                 [serialId](const auto& download) { return download->serialId == serialId; });
    if (it == m_Downloads.end() || (*it)->cancelled || (*it)->reported) return false;
    Cancel(**it);
    std::lock_guard lock(m_Mutex);
    m_Downloads.erase(it);
    return true;
}

void DownloadComponent::RemoveAllDownloads()
{
    for (const auto& download : m_Downloads) Cancel(*download);
    std::lock_guard lock(m_Mutex);
    m_Downloads.clear();
}

void DownloadComponent::Shutdown()
{
    // Cancelling comes first, so that queued downloads return at once and running ones break off
    // before the workers are stopped.
    RemoveAllDownloads();
    m_Workers.Stop();
}

}  // namespace fw
