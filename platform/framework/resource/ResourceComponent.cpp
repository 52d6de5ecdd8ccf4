/*
 * Loads assets by name from an ordered list of root folders, caches their bytes, and passes update
 * work on to a ResourceUpdater once updates are enabled. LoadAsset only records a request; a
 * worker thread or Update reads the file, and Update then delivers the answer through Complete.
 * The mutex guards the worker's queue, the stop flag and the results of queued requests, while the
 * cache, the roots and m_Pending are used outside the worker. Update must keep running for
 * callbacks to arrive, and Shutdown joins the worker before it drops what is pending.
 */
#include "platform/framework/resource/ResourceComponent.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <utility>

#include "platform/framework/base/Log.h"

namespace fw {

namespace {

using Clock = std::chrono::steady_clock;

// True when `path` lies inside `root`; both already canonical.
bool IsInside(const std::filesystem::path& root, const std::filesystem::path& path)
{
    // Compares whole path components, not characters, so /data/assets2 does not count as inside
    // /data/assets. A root counts as inside itself.
    const auto [rootEnd, pathAt] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
    return rootEnd == root.end();
}

}  // namespace

// One load from request to answer. m_Pending and the worker's queue share it by shared_ptr, so it
// lives on while either side still needs it.
struct ResourceComponent::Request {
    std::string name;
    int priority = 0;
    std::uint64_t sequence = 0;
    LoadAssetCallbacks callbacks;
    void* userData = nullptr;
    Clock::time_point start;
    std::filesystem::path file;  // resolved on the main thread; the worker only reads it
    bool queued = false;         // handed to the worker
    // Guarded by m_Mutex while the worker may see the request.
    bool done = false;
    Result result;
};

ResourceComponent::ResourceComponent(std::filesystem::path assetRoot)
{
    // With an empty root the component starts without any, and uncached valid names answer
    // NotExist until a root is added.
    if (!assetRoot.empty()) {
        AddAssetRoot(std::move(assetRoot));
    }
}

ResourceComponent::~ResourceComponent() { Shutdown(); }

void ResourceComponent::AddAssetRoot(std::filesystem::path root) { m_Roots.push_back(std::move(root)); }

std::string ResourceComponent::CheckAssetName(std::string_view assetName)
{
    // An empty return value means the name is acceptable.
    if (assetName.empty()) {
        return "the asset name is empty";
    }
    // System calls stop at a NUL, so the file opened would differ from the name that was checked.
    if (assetName.find('\0') != std::string_view::npos) {
        return "the asset name holds a NUL character";
    }
    if (assetName.find('\\') != std::string_view::npos) {
        return "the asset name holds a backslash";
    }
    if (assetName.front() == '/') {
        return "the asset name is an absolute path";
    }
    std::string_view rest = assetName;
    while (true) {
        const auto slash = rest.find('/');
        // Only a whole segment equal to ".." is refused: "a/../b" fails at its second segment,
        // while "..a/b" passes. For the last segment slash is npos, and substr takes all that
        // remains.
        if (rest.substr(0, slash) == "..") {
            return "the asset name leads out of the asset root";
        }
        if (slash == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(slash + 1);
    }
    return {};
}

std::optional<std::filesystem::path> ResourceComponent::ResolveAssetPath(std::string_view assetName) const
{
    if (!CheckAssetName(assetName).empty()) {
        return std::nullopt;
    }
    // Roots are tried in list order and the first hit wins, so an earlier root hides the same name
    // in a later one.
    for (const auto& root : m_Roots) {
        std::error_code ec;
        const std::filesystem::path candidate = root / std::filesystem::path(assetName);
        // The error_code overloads do not throw; a missing or unreadable candidate just moves the
        // search to the next root.
        if (!std::filesystem::is_regular_file(candidate, ec)) {
            continue;
        }
        const auto canonicalRoot = std::filesystem::canonical(root, ec);
        if (ec) {
            continue;
        }
        const auto canonicalFile = std::filesystem::canonical(candidate, ec);
        if (ec || !IsInside(canonicalRoot, canonicalFile)) {
            continue;  // a link that leads out of the root does not count
        }
        return canonicalFile;
    }
    return std::nullopt;
}

bool ResourceComponent::HasAsset(std::string_view assetName) const { return ResolveAssetPath(assetName).has_value(); }

bool ResourceComponent::IsAssetLoaded(std::string_view assetName) const
{
    // Only successful loads enter the cache, and only once Update has completed them.
    return m_Cache.find(assetName) != m_Cache.end();
}

// Includes loads that are finished but still wait for Update to answer them.
int ResourceComponent::PendingLoadCount() const { return static_cast<int>(m_Pending.size()); }

void ResourceComponent::LoadAsset(const std::string& assetName, int priority, LoadAssetCallbacks callbacks,
                                  void* userData)
{
    // No callback runs inside this call: refused names, cache hits and missing files also wait in
    // m_Pending, so callers see one order of events in every case.
    auto request = std::make_shared<Request>();
    request->name = assetName;
    request->priority = priority;
    request->sequence = m_NextSequence++;
    request->callbacks = std::move(callbacks);
    request->userData = userData;
    request->start = Clock::now();

    // The cases run from cheapest to dearest. The cache comes before the disk, so a cached asset
    // is served even when its file has gone.
    if (const std::string refusal = CheckAssetName(assetName); !refusal.empty()) {
        Log::Error("Resource: refused asset '{}': {}", assetName, refusal);
        request->result = {LoadResourceStatus::InvalidName, refusal, nullptr};
        request->done = true;
    } else if (const auto cached = m_Cache.find(assetName); cached != m_Cache.end()) {
        request->result = {LoadResourceStatus::Success, {}, cached->second};
        request->done = true;
    } else if (const auto file = ResolveAssetPath(assetName)) {
        request->file = *file;
    } else {
        request->result = {LoadResourceStatus::NotExist, "no asset '" + assetName + "' under the asset roots", nullptr};
        request->done = true;
    }

    // Without background loading the request stays unqueued, and the next Update reads the file
    // itself.
    if (!request->done && m_Background) {
        StartWorker();
        std::lock_guard lock(m_Mutex);
        // Set under the lock before the push, because the worker may take the request as soon as
        // the lock is free.
        request->queued = true;
        m_ToRead.push_back(request);
        m_Wake.notify_one();
    }
    m_Pending.push_back(std::move(request));
}

void ResourceComponent::UnloadAsset(std::string_view assetName)
{
    // Waiting requests hold their own share of the bytes, so erasing does not affect them. A load
    // that completes later puts the name back.
    if (const auto it = m_Cache.find(assetName); it != m_Cache.end()) {
        m_Cache.erase(it);
    }
}

void ResourceComponent::StartWorker()
{
    // The thread starts with the first background load. After Shutdown has joined it, a new load
    // starts another, which is why m_Stopping is cleared below.
    if (m_Worker.joinable()) {
        return;
    }
    {
        std::lock_guard lock(m_Mutex);
        m_Stopping = false;
    }
    m_Worker = std::thread([this] { WorkerLoop(); });
}

namespace {

AssetBytes ReadWholeFile(const std::filesystem::path& file, bool& ok)
{
    std::ifstream in(file, std::ios::binary);
    AssetBytes bytes;
    if (!in) {
        ok = false;
        return bytes;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // An empty file is a success with no bytes; only a failed open or a read error clears ok.
    ok = !in.bad();
    return bytes;
}

}  // namespace

void ResourceComponent::WorkerLoop()
{
    std::unique_lock lock(m_Mutex);
    while (true) {
        // The predicate is tested before sleeping, so a request queued before the thread got here
        // is not missed, and a spurious wake goes back to waiting.
        m_Wake.wait(lock, [this] { return m_Stopping || !m_ToRead.empty(); });
        // Stopping wins over queued work, so requests not yet begun are left unread.
        if (m_Stopping) {
            return;
        }
        // Highest priority first, then the order of the requests.
        const auto next = std::min_element(m_ToRead.begin(), m_ToRead.end(), [](const auto& a, const auto& b) {
            // "Smaller" means served sooner: with priorities 5, 9, 9 and sequences 1, 2, 3 the
            // request with sequence 2 is taken.
            return a->priority != b->priority ? a->priority > b->priority : a->sequence < b->sequence;
        });
        std::shared_ptr<Request> request = *next;
        m_ToRead.erase(next);
        const std::filesystem::path file = request->file;
        // The lock is released for the slow read, so LoadAsset and Update do not wait on the disk.
        lock.unlock();

        bool ok = false;
        auto bytes = std::make_shared<const AssetBytes>(ReadWholeFile(file, ok));

        lock.lock();
        request->result = ok ? Result{LoadResourceStatus::Success, {}, std::move(bytes)}
                             : Result{LoadResourceStatus::AssetError, "can not read " + file.string(), nullptr};
        // Set in the same locked section as the result, so whoever sees done under the lock also
        // sees the complete result.
        request->done = true;
    }
}

void ResourceComponent::InitResources(std::function<void()> onComplete)
{
    // Answered by the next Update, not inside this call.
    m_InitResourcesCallbacks.push_back(std::move(onComplete));
}

void ResourceComponent::Update(float /*elapseSeconds*/, float /*realElapseSeconds*/)
{
    // A package build's resources are all in its roots already: nothing to prepare but the answer.
    for (auto& callback : std::exchange(m_InitResourcesCallbacks, {})) {
        // The exchange emptied the member list first, so a callback that calls InitResources again
        // is queued for the next frame and does not disturb this loop.
        if (callback) callback();
    }
    // Replies to update calls that were made without an updater; they are detached from the member
    // in the same way.
    for (auto& answer : std::exchange(m_UpdateAnswers, {})) answer();
    if (m_Updater) m_Updater->Update();
    if (m_Pending.empty()) {
        return;
    }
    // Deferred loads are read here, on the main thread.
    for (const auto& request : m_Pending) {
        // queued is tested first because the worker may be writing done on a queued request at
        // this moment, and no lock is held here.
        if (!request->queued && !request->done) {  // a queued request belongs to the worker
            bool ok = false;
            auto bytes = std::make_shared<const AssetBytes>(ReadWholeFile(request->file, ok));
            request->result =
                ok ? Result{LoadResourceStatus::Success, {}, std::move(bytes)}
                   : Result{LoadResourceStatus::AssetError, "can not read " + request->file.string(), nullptr};
            request->done = true;
        }
    }
    std::vector<std::shared_ptr<Request>> finished;
    {
        std::lock_guard lock(m_Mutex);
        // Unfinished requests move to the front and keep their order; the finished tail goes to a
        // local list, so the callbacks run without the lock.
        auto split = std::stable_partition(m_Pending.begin(), m_Pending.end(), [](const auto& r) { return !r->done; });
        finished.assign(std::make_move_iterator(split), std::make_move_iterator(m_Pending.end()));
        m_Pending.erase(split, m_Pending.end());
    }
    // The order holds only among loads that finish in the same frame; a low-priority load that was
    // ready earlier has already been answered.
    std::stable_sort(finished.begin(), finished.end(), [](const auto& a, const auto& b) {
        return a->priority != b->priority ? a->priority > b->priority : a->sequence < b->sequence;
    });
    // Callbacks may start new loads; those join m_Pending and complete in a later frame.
    for (const auto& request : finished) {
        Complete(*request);
    }
}

void ResourceComponent::Complete(Request& request)
{
    // Counts from the LoadAsset call, so time spent in the queue and waiting for a frame is
    // included.
    const float duration = std::chrono::duration<float>(Clock::now() - request.start).count();
    if (request.result.status == LoadResourceStatus::Success) {
        // Cached before the callback, so IsAssetLoaded is already true inside it. The request
        // keeps its own share of the bytes, so they stay valid even if the callback unloads the
        // asset.
        m_Cache.insert_or_assign(request.name, request.result.bytes);
        if (request.callbacks.success) {
            request.callbacks.success(request.name, *request.result.bytes, duration, request.userData);
        }
        return;
    }
    if (request.callbacks.failure) {
        request.callbacks.failure(request.name, request.result.status, request.result.message, request.userData);
    } else {
        Log::Warning("Resource: can not load '{}' ({}): {}", request.name, ToString(request.result.status),
                     request.result.message);
    }
}

void ResourceComponent::Shutdown()
{
    if (m_Updater) m_Updater->Shutdown();
    // Answers still waiting are dropped without being called.
    m_UpdateAnswers.clear();
    {
        std::lock_guard lock(m_Mutex);
        // Set under the lock so the worker cannot test the predicate, miss the change and then
        // sleep through the notify.
        m_Stopping = true;
        m_ToRead.clear();
    }
    m_Wake.notify_all();
    if (m_Worker.joinable()) {
        // Waits for a read in progress to end; the worker uses members of this object, so it must
        // be gone before they are destroyed.
        m_Worker.join();
    }
    // Loads still pending get neither callback.
    m_Pending.clear();
}

void ResourceComponent::EnableUpdates(const std::filesystem::path& dataDir, DownloadComponent& download,
                                      EventComponent& events)
{
    if (m_Updater) {
        Log::Warning("Resource: updates are enabled already");
        return;
    }
    m_Updater = std::make_unique<ResourceUpdater>(dataDir, download, events, this);
    // Dropping the cached bytes makes the next load of a replaced resource read the new file.
    m_Updater->SetResourceReplacedHandler([this](const std::string& name) { UnloadAsset(name); });
    std::error_code ec;
    std::filesystem::create_directories(m_Updater->ReadWritePath(), ec);
    if (ec)
        Log::Error("Resource: cannot make the read-write folder {}: {}", m_Updater->ReadWritePath().string(),
                   ec.message());
    // Placed first so that updated files win over files of the same name in the other roots.
    m_Roots.insert(m_Roots.begin(), m_Updater->ReadWritePath());
}

bool ResourceComponent::RequireUpdater(const char* operation) const
{
    if (m_Updater) return true;
    Log::Error("Resource: {} needs the updatable mode, which is not enabled", operation);
    return false;
}

std::vector<std::filesystem::path> ResourceComponent::ReadOnlyRoots() const
{
    std::vector<std::filesystem::path> roots;
    for (const auto& root : m_Roots) {
        // Leaves out the updater's folder, so a check can tell shipped files from downloaded ones.
        // Without an updater every root is returned.
        if (!m_Updater || root != m_Updater->ReadWritePath()) roots.push_back(root);
    }
    return roots;
}

void ResourceComponent::SetUpdatePrefixUri(std::string updatePrefixUri)
{
    if (RequireUpdater("SetUpdatePrefixUri")) m_Updater->SetUpdatePrefixUri(std::move(updatePrefixUri));
}

std::string ResourceComponent::UpdatePrefixUri() const
{
    return m_Updater ? m_Updater->UpdatePrefixUri() : std::string();
}

void ResourceComponent::SetUpdateRetryCount(int count)
{
    if (RequireUpdater("SetUpdateRetryCount")) m_Updater->SetUpdateRetryCount(count);
}

CheckVersionListResult ResourceComponent::CheckVersionList(std::int32_t latestInternalResourceVersion)
{
    // Without an updater the caller gets NeedUpdate along with the logged error.
    if (!RequireUpdater("CheckVersionList")) return CheckVersionListResult::NeedUpdate;
    return m_Updater->CheckVersionList(latestInternalResourceVersion);
}

void ResourceComponent::UpdateVersionList(std::int32_t versionListLength, std::int32_t versionListHashCode,
                                          std::int32_t versionListCompressedLength,
                                          std::int32_t versionListCompressedHashCode,
                                          UpdateVersionListCallbacks callbacks)
{
    if (!RequireUpdater("UpdateVersionList")) {
        // The refusal is delivered by Update, so the failure callback does not run inside the
        // caller's own call.
        m_UpdateAnswers.push_back([failure = std::move(callbacks.failure)] {
            if (failure) failure({}, "updates are not enabled");
        });
        return;
    }
    m_Updater->UpdateVersionList(versionListLength, versionListHashCode, versionListCompressedLength,
                                 versionListCompressedHashCode, std::move(callbacks));
}

void ResourceComponent::CheckResources(CheckResourcesCompleteCallback callback)
{
    if (!RequireUpdater("CheckResources")) {
        m_UpdateAnswers.push_back([callback = std::move(callback)] {
            // The caller is still answered, with zero for every count, so a flow that waits for
            // the callback does not hang; the log holds the reason.
            if (callback) callback(0, 0, 0, 0, 0);
        });
        return;
    }
    m_Updater->CheckResources(m_Mode == ResourceMode::UpdatableWhilePlaying, ReadOnlyRoots(), std::move(callback));
}

void ResourceComponent::UpdateResources(UpdateResourcesCompleteCallback callback)
{
    if (!RequireUpdater("UpdateResources")) {
        m_UpdateAnswers.push_back([callback = std::move(callback)] {
            // An empty first argument and false tell the caller that the update did not succeed.
            if (callback) callback({}, false);
        });
        return;
    }
    m_Updater->UpdateResources(std::move(callback));
}

void ResourceComponent::StopUpdateResources()
{
    // Without an updater there is nothing to stop, so this stays silent where the other calls log
    // an error.
    if (m_Updater) m_Updater->StopUpdateResources();
}

void ResourceComponent::AddExtendUpdateList(std::string extendName)
{
    // A name already listed is ignored, so the list holds no duplicates and keeps the order of
    // first addition.
    if (std::find(m_ExtendUpdateList.begin(), m_ExtendUpdateList.end(), extendName) != m_ExtendUpdateList.end()) return;
    m_ExtendUpdateList.push_back(std::move(extendName));
}

void ResourceComponent::CheckExtendResources(CheckResourcesCompleteCallback callback)
{
    if (!RequireUpdater("CheckExtendResources")) {
        m_UpdateAnswers.push_back([callback = std::move(callback)] {
            if (callback) callback(0, 0, 0, 0, 0);
        });
        return;
    }
    // Passes the whole list gathered so far, including names that an earlier call already passed.
    m_Updater->CheckExtendResources(m_ExtendUpdateList, ReadOnlyRoots(), std::move(callback));
}

}  // namespace fw
