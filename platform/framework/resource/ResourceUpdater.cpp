/*
 * Brings a read-write resource folder in line with a version list: the list is fetched or loaded,
 * the files are checked against it, and what the check found wanting is downloaded. The check runs
 * on its own thread through a CheckJob; Update collects the result into m_ToUpdate, which
 * UpdateResources turns into downloads. Files are verified and put in place on the download's
 * worker, while the download callbacks change the updater's own state. Update also gives the
 * deferred answers and starts due retries, so it has to be called regularly. A check and an update
 * exclude each other because both work on the same folder.
 */
#include "platform/framework/resource/ResourceUpdater.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>
#include <unordered_set>
#include <utility>

#include "platform/framework/net/DownloadComponent.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/framework/base/Log.h"
#include "platform/framework/resource/ResourceCodec.h"
#include "platform/framework/resource/ResourceUpdateChangedEventArgs.h"
#include "platform/framework/resource/ResourceUpdateFailureEventArgs.h"
#include "platform/framework/resource/ResourceUpdateStartEventArgs.h"
#include "platform/framework/resource/ResourceUpdateSuccessEventArgs.h"

namespace fw {

namespace fs = std::filesystem;

namespace {

// Gives eight lower-case digits with leading zeros; the cast to unsigned keeps negative codes at
// that width. 255 becomes "000000ff" and -1 becomes "ffffffff". The ninth char holds the
// terminator.
std::string Hex(std::int32_t hashCode)
{
    char text[9];
    std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(static_cast<std::uint32_t>(hashCode)));
    return text;
}

// True when `path` (which need not exist) resolves to a place inside `root`, links followed.
bool InsideRoot(const fs::path& root, const fs::path& path)
{
    // The root must exist, because canonical fails otherwise and the answer is then false. The
    // path may lack its last parts, which weakly_canonical allows.
    std::error_code ec;
    const fs::path canonicalRoot = fs::canonical(root, ec);
    if (ec) return false;
    const fs::path resolved = fs::weakly_canonical(path, ec);
    if (ec) return false;
    // Compares whole path components, not characters, so "/data/res2" is not taken to be inside
    // "/data/res". The root itself counts as inside.
    const auto [rootEnd, pathAt] =
        std::mismatch(canonicalRoot.begin(), canonicalRoot.end(), resolved.begin(), resolved.end());
    return rootEnd == canonicalRoot.end();
}

// The file is a plain file (not a link) of the entry's length and hash, inside its root.
bool IsCurrent(const fs::path& root, const fs::path& file, const ResourceVersionEntry& entry)
{
    std::error_code ec;
    // symlink_status looks at the link itself, so a link is refused even when its target has the
    // right content.
    if (!fs::is_regular_file(fs::symlink_status(file, ec)) || !InsideRoot(root, file)) return false;
    // The size is compared first because it is cheap; a file of the wrong length is never read for
    // its hash.
    if (fs::file_size(file, ec) != static_cast<std::uintmax_t>(entry.Length) || ec) return false;
    std::int32_t hashCode = 0;
    std::int64_t length = 0;
    return ResourceCodec::HashFile(file, hashCode, length) && length == entry.Length && hashCode == entry.HashCode;
}

// A packaged copy counts only where the resource component would read it: inside its root.
bool IsCurrentInRoots(const std::vector<fs::path>& roots, const ResourceVersionEntry& entry)
{
    for (const fs::path& root : roots) {
        const fs::path file = root / fs::path(entry.Name);
        std::error_code ec;
        if (!fs::is_regular_file(file, ec)) continue;
        // Links are followed here, unlike in IsCurrent: a linked packaged file can count as long
        // as its target lies inside the same root.
        const fs::path real = fs::canonical(file, ec);
        if (ec || !InsideRoot(root, real)) continue;
        std::int32_t hashCode = 0;
        std::int64_t length = 0;
        if (ResourceCodec::HashFile(real, hashCode, length) && length == entry.Length && hashCode == entry.HashCode) {
            return true;
        }
    }
    return false;
}

// Runs on the download's worker: checks the compressed download, inflates it beside itself,
// checks the result and renames it into the read-write folder.
std::string FinishResource(const ResourceVersionEntry& entry, const fs::path& readWriteRoot, const fs::path& part,
                           const fs::path& target)
{
    // The compressed length and hash are checked before inflating, so the inflater is given just
    // the bytes the list describes.
    std::int32_t hashCode = 0;
    std::int64_t length = 0;
    if (!ResourceCodec::HashFile(part, hashCode, length)) return "cannot read the downloaded file";
    if (length != entry.CompressedLength) {
        return "the download is " + std::to_string(length) + " bytes, the list says " +
               std::to_string(entry.CompressedLength);
    }
    if (hashCode != entry.CompressedHashCode) return "the download's hash code does not match the list";
    const fs::path inflated = part.string() + ".out";
    if (std::string error = ResourceCodec::InflateFile(part, inflated, entry.Length); !error.empty()) return error;
    std::error_code ec;
    // Deletes the inflated file on each refusal after this point; the download itself is left to
    // the caller.
    auto refuse = [&](std::string why) {
        fs::remove(inflated, ec);
        return why;
    };
    if (!ResourceCodec::HashFile(inflated, hashCode, length) || length != entry.Length) {
        return refuse("cannot read the inflated resource");
    }
    if (hashCode != entry.HashCode) return refuse("the resource's hash code does not match the list");
    // The root has to exist before InsideRoot can answer true, so it is made first.
    fs::create_directories(readWriteRoot, ec);
    const fs::path folder = target.parent_path();
    // Checked before the folders are made, so that a link on the way cannot cause folders to
    // appear elsewhere, and again afterwards, when the whole path exists and can be resolved in
    // full.
    if (!InsideRoot(readWriteRoot, folder)) return refuse("the resource's path leads out of the read-write folder");
    fs::create_directories(folder, ec);
    if (ec || !InsideRoot(readWriteRoot, folder)) return refuse("cannot make the folder " + folder.string());
    if (fs::is_directory(fs::symlink_status(target, ec))) return refuse(target.string() + " is a folder");
    // The target changes in this one step, after all checks have passed, so until then an older
    // copy stays readable and whole.
    fs::rename(inflated, target, ec);
    // The message text is built before refuse runs, whose own removal overwrites ec.
    if (ec) return refuse("cannot put the resource in place: " + ec.message());
    return {};
}

}  // namespace

// One check, handed from the main thread to the worker and back. The main thread fills the inputs
// before the thread starts and reads the results after done is true and the thread is joined, so
// no lock is needed.
struct ResourceUpdater::CheckJob {
    // Given.
    std::vector<ResourceVersionEntry> entries;
    std::unordered_set<std::string> listed;  // every name on the list; empty: remove nothing
    // Set for a full check and off for an on-demand one. It gates every deletion in Run: the
    // staging folder, copies the package makes needless, and files not on the list.
    bool removeUnlisted = false;
    std::vector<fs::path> readOnlyRoots;
    fs::path readWritePath;
    fs::path stagingPath;
    std::string group;
    CheckResourcesCompleteCallback callback;
    // Found, on the worker.
    int moved = 0;
    int removed = 0;
    std::vector<ResourceVersionEntry> toUpdate;
    std::int64_t totalLength = 0;
    std::int64_t totalCompressedLength = 0;
    std::atomic<bool> done{false};

    void Run()
    {
        std::error_code ec;
        if (removeUnlisted) fs::remove_all(stagingPath, ec);  // what an ended run left half-done
        for (const ResourceVersionEntry& entry : entries) {
            const fs::path file = readWritePath / fs::path(entry.Name);
            if (IsCurrent(readWritePath, file, entry)) continue;
            if (IsCurrentInRoots(readOnlyRoots, entry)) {
                // The package holds this version: a read-write copy would only hide it.
                if (removeUnlisted && fs::exists(fs::symlink_status(file, ec)) &&
                    InsideRoot(readWritePath, file.parent_path())) {
                    // Counts a copy only when it was really deleted. The parent folder was checked
                    // above so that a linked folder cannot lead the deletion outside the root.
                    if (fs::remove(file, ec)) ++moved;
                }
                continue;
            }
            // Neither place has the right version, so the entry is queued and both totals grow by
            // its lengths.
            toUpdate.push_back(entry);
            totalLength += entry.Length;
            totalCompressedLength += entry.CompressedLength;
        }
        if (removeUnlisted && fs::is_directory(readWritePath, ec)) {
            // Paths are gathered first and deleted after the walk, so the folder is not changed
            // under the iterator.
            std::vector<fs::path> stale;
            for (auto it = fs::recursive_directory_iterator(readWritePath, ec);
                 !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
                // Real folders are passed over, so emptied ones remain. A link to a folder is not
                // entered but judged by its own name, like a file.
                if (it->is_directory(ec) && !it->is_symlink(ec)) continue;
                // Gives the name in the list's form, relative and with forward slashes:
                // "tables/Gun.txt" for that file under the read-write folder.
                const std::string name = it->path().lexically_relative(readWritePath).generic_string();
                if (!listed.contains(name)) stale.push_back(it->path());
            }
            for (const fs::path& path : stale) {
                if (fs::remove(path, ec)) ++removed;
            }
        }
        // Must stay the last write: once Update sees it, it takes the results.
        done = true;
    }
};

// The version list and the staging folder sit under "update", apart from "resources", so the
// removal of unlisted files never meets them.
ResourceUpdater::ResourceUpdater(fs::path dataDir, DownloadComponent& download, EventComponent& events,
                                 const void* eventSender)
    : m_ReadWritePath(dataDir / "resources"),
      m_VersionListPath(dataDir / "update" / "ResourceVersionList.txt"),
      m_StagingPath(dataDir / "update" / "staging"),
      m_Download(download),
      m_Events(events),
      m_EventSender(eventSender)
{}

ResourceUpdater::~ResourceUpdater() { Shutdown(); }

// Drops trailing slashes because the address builders add their own: "a/b//" is kept as "a/b". An
// address of slashes alone becomes empty, which counts as not set.
void ResourceUpdater::SetUpdatePrefixUri(std::string uri)
{
    while (!uri.empty() && uri.back() == '/') uri.pop_back();
    m_UpdatePrefixUri = std::move(uri);
}

// The hash is that of the inflated list, so each content has its own file name: 255 gives
// "ResourceVersionList.000000ff.z".
std::string ResourceUpdater::VersionListFileName(std::int32_t hashCode)
{
    return "ResourceVersionList." + Hex(hashCode) + ".z";
}

// Uses the hash of the inflated resource, not the compressed one: "tables/Gun.txt" with hash 255
// is fetched as "tables/Gun.txt.000000ff.z".
std::string ResourceUpdater::ResourceFileName(const ResourceVersionEntry& entry)
{
    return entry.Name + "." + Hex(entry.HashCode) + ".z";
}

std::string ResourceUpdater::VersionListUri(std::int32_t hashCode) const
{
    return m_UpdatePrefixUri + "/" + VersionListFileName(hashCode);
}

std::string ResourceUpdater::ResourceUri(const ResourceVersionEntry& entry) const
{
    return m_UpdatePrefixUri + "/" + ResourceFileName(entry);
}

// The counter rises with each call, so a retry gets a fresh part file rather than the one of the
// attempt before.
fs::path ResourceUpdater::NextPartPath() { return m_StagingPath / (std::to_string(++m_NextPart) + ".part"); }

// A missing file returns false without a log entry and leaves the list in memory as it was. An
// unreadable one logs a warning and leaves no list.
bool ResourceUpdater::LoadVersionList()
{
    std::ifstream in(m_VersionListPath, std::ios::binary);
    if (!in) return false;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    m_VersionList = ResourceVersionList::Parse(text, error);
    if (!m_VersionList)
        Log::Warning("Resource: the local version list {} is unreadable: {}", m_VersionListPath.string(), error);
    return m_VersionList.has_value();
}

// Reads the list from disk anew at each call. Versions are compared for equality, not order: a
// local 7 against a latest 5 also needs an update.
CheckVersionListResult ResourceUpdater::CheckVersionList(std::int32_t latestInternalResourceVersion)
{
    if (!LoadVersionList()) return CheckVersionListResult::NeedUpdate;
    return m_VersionList->InternalResourceVersion() == latestInternalResourceVersion
               ? CheckVersionListResult::Updated
               : CheckVersionListResult::NeedUpdate;
}

void ResourceUpdater::UpdateVersionList(std::int32_t length, std::int32_t hashCode, std::int32_t compressedLength,
                                        std::int32_t compressedHashCode, UpdateVersionListCallbacks callbacks)
{
    const std::string uri = VersionListUri(hashCode);
    // Passes a refusal to the failure callback through Defer, so that it runs from a later Update
    // and not inside this call. The callback is copied, leaving the original for the download.
    auto fail = [this, uri, failure = callbacks.failure](std::string why) {
        Defer([uri, failure, why] {
            if (failure) failure(uri, why);
        });
    };
    if (m_IsShutdown) return;
    // A non-zero serial id marks a list download in progress; one may run at a time.
    if (m_VersionListSerialId != 0) return fail("the version list is being downloaded already");
    if (m_UpdatePrefixUri.empty()) return fail("no update address is set");
    if (length < 0 || compressedLength < 0) return fail("the version list's lengths are negative");
    if (length > kMaxVersionListLength) {
        return fail("the version list of " + std::to_string(length) + " bytes is longer than the " +
                    std::to_string(kMaxVersionListLength) + " accepted");
    }

    // Filled on the worker, read on the main thread after the download's end is reported.
    auto parsed = std::make_shared<std::optional<ResourceVersionList>>();
    DownloadInfo info;
    info.DownloadUri = uri;
    info.DownloadPath = m_VersionListPath;
    info.PartPath = NextPartPath();
    info.MaxLength = compressedLength;
    // Captures values and the shared result but not the updater, so the worker touches no member.
    // An empty string returned means success.
    info.Finish = [length, hashCode, compressedLength, compressedHashCode, parsed](
                      const fs::path& part, const fs::path& path) -> std::string {
        std::ifstream in(part, std::ios::binary);
        const std::vector<std::uint8_t> compressed((std::istreambuf_iterator<char>(in)),
                                                   std::istreambuf_iterator<char>());
        if (in.bad()) return "cannot read the downloaded version list";
        if (static_cast<std::int64_t>(compressed.size()) != compressedLength) {
            return "the version list download is " + std::to_string(compressed.size()) + " bytes, not " +
                   std::to_string(compressedLength);
        }
        if (ResourceCodec::HashCode(compressed) != compressedHashCode)
            return "the version list download's hash code does not match";
        std::vector<std::uint8_t> bytes;
        if (std::string error = ResourceCodec::Inflate(compressed, length, bytes); !error.empty()) {
            return "the version list: " + error;
        }
        if (ResourceCodec::HashCode(bytes) != hashCode) return "the version list's hash code does not match";
        std::string error;
        *parsed = ResourceVersionList::Parse({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, error);
        // The local file is written after the parse has succeeded, so a list that cannot be read
        // never replaces a usable one.
        if (!*parsed) return "the version list is unreadable: " + error;
        return ResourceCodec::WriteFileAtomically(path, bytes);
    };
    info.Callbacks.success = [this, uri, parsed, success = callbacks.success](int, const fs::path& path, std::int64_t) {
        // The id is cleared before the user's callback, which may therefore ask for another list
        // at once.
        m_VersionListSerialId = 0;
        m_VersionList = std::move(*parsed);
        if (success) success(path.string(), uri);
    };
    info.Callbacks.failure = [this, uri, failure = callbacks.failure](int, const std::string& message) {
        m_VersionListSerialId = 0;
        if (failure) failure(uri, message);
    };
    m_VersionListSerialId = m_Download.AddDownload(std::move(info));
}

void ResourceUpdater::CheckResources(bool deferOnDemand, std::vector<fs::path> readOnlyRoots,
                                     CheckResourcesCompleteCallback callback)
{
    if (m_IsShutdown) return;
    // Uses the list in memory if there is one, otherwise the one saved on disk by an earlier run.
    if (!m_VersionList && !LoadVersionList()) {
        Log::Error("Resource: there is no version list to check the resources against");
        Defer([callback] {
            if (callback) callback(0, 0, 0, 0, 0);
        });
        return;
    }
    auto job = std::make_unique<CheckJob>();
    for (const ResourceVersionEntry& entry : m_VersionList->Resources()) {
        // Every name goes into listed, even one whose check is put off; otherwise the cleanup
        // would delete on-demand resources fetched earlier.
        job->listed.insert(entry.Name);
        if (!deferOnDemand || !entry.InGroup(ON_DEMAND_GROUP)) job->entries.push_back(entry);
    }
    job->removeUnlisted = true;
    job->readOnlyRoots = std::move(readOnlyRoots);
    job->callback = std::move(callback);
    StartCheck(std::move(job));
}

// Checks just the named entries and deletes nothing, as the names are but a part of the list.
// Unknown names are logged and skipped; with none left, the check still runs and reports zeros.
void ResourceUpdater::CheckExtendResources(const std::vector<std::string>& names, std::vector<fs::path> readOnlyRoots,
                                           CheckResourcesCompleteCallback callback)
{
    if (m_IsShutdown) return;
    auto job = std::make_unique<CheckJob>();
    if (m_VersionList || LoadVersionList()) {
        for (const std::string& name : names) {
            if (const ResourceVersionEntry* entry = m_VersionList->Find(name)) {
                job->entries.push_back(*entry);
            } else {
                Log::Warning("Resource: '{}' is not on the version list and cannot be fetched", name);
            }
        }
    } else {
        Log::Error("Resource: there is no version list to check the on-demand resources against");
    }
    job->group = std::string(EXTEND_GROUP);
    job->readOnlyRoots = std::move(readOnlyRoots);
    job->callback = std::move(callback);
    StartCheck(std::move(job));
}

void ResourceUpdater::StartCheck(std::unique_ptr<CheckJob> job)
{
    if (m_Check) {
        Log::Error("Resource: a resource check is running already; the new one is refused");
        return;
    }
    // Downloads rename files into the folder that a check reads and cleans, so the two must not
    // overlap.
    if (!m_Updating.empty()) {
        Log::Error("Resource: resources are being updated; the check is refused");
        return;
    }
    // The paths are copied into the job so that the worker needs nothing from the updater.
    job->readWritePath = m_ReadWritePath;
    job->stagingPath = m_StagingPath;
    m_Check = std::move(job);
    // The raw pointer stays valid because m_Check owns the job until the thread has been joined,
    // in Update or in Shutdown.
    m_CheckThread = std::thread([job = m_Check.get()] { job->Run(); });
}

void ResourceUpdater::UpdateResources(UpdateResourcesCompleteCallback callback)
{
    if (m_IsShutdown) return;
    if (!m_Updating.empty() || m_Check) {
        Log::Error("Resource: an update or a check is running; the update is refused");
        return;
    }
    // The findings of the last check are taken, not copied: a second call without a new check
    // finds nothing to do and reports success for an empty group.
    m_UpdatingGroup = std::exchange(m_ToUpdateGroup, {});
    std::vector<ResourceVersionEntry> entries = std::exchange(m_ToUpdate, {});
    if (entries.empty()) {
        Defer([callback, group = m_UpdatingGroup] {
            if (callback) callback(group, true);
        });
        return;
    }
    if (m_UpdatePrefixUri.empty()) Log::Error("Resource: no update address is set; the downloads will fail");
    m_UpdateCallback = std::move(callback);
    m_UpdateFailed = false;
    m_Updating.reserve(entries.size());
    for (ResourceVersionEntry& entry : entries)
        m_Updating.push_back(UpdateItem{std::move(entry), 0, 0, false, std::nullopt});
    // Downloads start after the vector is complete, because StartDownload takes a reference into
    // it that further growth could invalidate.
    for (UpdateItem& item : m_Updating) StartDownload(item);
}

// Returns null when the name is not in the current update. The pointer holds until m_Updating is
// changed.
ResourceUpdater::UpdateItem* ResourceUpdater::FindItem(std::string_view name)
{
    const auto it = std::find_if(m_Updating.begin(), m_Updating.end(),
                                 [name](const UpdateItem& i) { return i.entry.Name == name; });
    return it != m_Updating.end() ? &*it : nullptr;
}

void ResourceUpdater::StartDownload(UpdateItem& item)
{
    // The callbacks outlive this call and perhaps the item, so they capture copies and later look
    // the item up by name.
    const ResourceVersionEntry entry = item.entry;
    const std::string uri = ResourceUri(entry);
    const fs::path target = m_ReadWritePath / fs::path(entry.Name);
    const std::string path = target.string();
    // Fixed at the start of the attempt: the start event reports the failures before it, 0 on the
    // first try.
    const int retryCount = item.retryCount;

    DownloadInfo info;
    info.DownloadUri = uri;
    info.DownloadPath = target;
    info.PartPath = NextPartPath();
    info.MaxLength = entry.CompressedLength;
    info.Finish = [entry, root = m_ReadWritePath](const fs::path& part, const fs::path& downloadPath) {
        return FinishResource(entry, root, part, downloadPath);
    };
    info.Callbacks.start = [this, entry, uri, path, retryCount](int) {
        m_Events.Fire(m_EventSender, ResourceUpdateStartEventArgs::Create(entry.Name, path, uri, 0,
                                                                          entry.CompressedLength, retryCount));
    };
    info.Callbacks.update = [this, entry, uri, path](int, std::int64_t currentLength) {
        m_Events.Fire(m_EventSender,
                      ResourceUpdateChangedEventArgs::Create(entry.Name, path, uri, static_cast<int>(currentLength),
                                                             entry.CompressedLength));
    };
    info.Callbacks.success = [this, name = entry.Name](int, const fs::path&, std::int64_t) { OnDownloadSuccess(name); };
    info.Callbacks.failure = [this, name = entry.Name](int, const std::string& message) {
        OnDownloadFailure(name, message);
    };
    item.serialId = m_Download.AddDownload(std::move(info));
}

void ResourceUpdater::OnDownloadSuccess(const std::string& name)
{
    UpdateItem* item = FindItem(name);
    // A report for an item no longer in the update, such as after a stop, is ignored.
    if (item == nullptr) return;
    item->done = true;
    item->serialId = 0;
    const ResourceVersionEntry& entry = item->entry;
    m_Events.Fire(m_EventSender,
                  ResourceUpdateSuccessEventArgs::Create(entry.Name, (m_ReadWritePath / fs::path(entry.Name)).string(),
                                                         ResourceUri(entry), entry.Length, entry.CompressedLength));
    // Tells the owner that the file on disk is new, before the final callback, so that a cached
    // older copy can be dropped first.
    if (m_ResourceReplaced) m_ResourceReplaced(entry.Name);
    if (std::all_of(m_Updating.begin(), m_Updating.end(), [](const UpdateItem& i) { return i.done; })) {
        const bool result = !m_UpdateFailed;
        const std::string group = m_UpdatingGroup;
        // The group and result are copied and the items cleared before the callback runs, since it
        // may start the next check or update, which are refused while items remain. The exchange
        // likewise keeps a newly set callback from being lost.
        m_Updating.clear();
        if (auto callback = std::exchange(m_UpdateCallback, {})) callback(group, result);
    }
}

void ResourceUpdater::OnDownloadFailure(const std::string& name, const std::string& message)
{
    UpdateItem* item = FindItem(name);
    if (item == nullptr) return;
    item->serialId = 0;
    ++item->retryCount;
    m_Events.Fire(m_EventSender, ResourceUpdateFailureEventArgs::Create(name, ResourceUri(item->entry),
                                                                        item->retryCount, m_UpdateRetryCount, message));
    // The limit counts attempts, not repeats: with a limit of 3, failures 1 and 2 are tried again
    // and the third is final. A limit of 1 or less allows no repeat.
    if (item->retryCount < m_UpdateRetryCount) {
        // The wait doubles with each failure: 1, 2, then 4 times m_RetryDelay. The exponent stops
        // at 16, which keeps the shift within an int.
        item->retryAt = m_Now() + m_RetryDelay * (1 << std::min(item->retryCount - 1, 16));
        return;
    }
    Log::Error("Resource: '{}' could not be updated after {} attempts: {}", name, item->retryCount, message);
    m_UpdateFailed = true;
    // A resource given up counts as done, so the others still finish; m_UpdateFailed makes the
    // overall result false.
    item->done = true;
    if (std::all_of(m_Updating.begin(), m_Updating.end(), [](const UpdateItem& i) { return i.done; })) {
        const std::string group = m_UpdatingGroup;
        m_Updating.clear();
        if (auto callback = std::exchange(m_UpdateCallback, {})) callback(group, false);
    }
}

// Cancels running downloads and forgets the update without calling its callback. Items that are
// done or waiting for a retry have serial id 0 and nothing to cancel.
void ResourceUpdater::StopUpdateResources()
{
    if (!m_IsShutdown) {
        for (const UpdateItem& item : m_Updating) {
            if (item.serialId != 0) m_Download.RemoveDownload(item.serialId);
        }
    }
    m_Updating.clear();
    m_UpdateCallback = {};
}

void ResourceUpdater::Update()
{
    // The list is emptied before its calls run, so an answer deferred by one of them waits for the
    // next Update.
    for (auto& call : std::exchange(m_Deferred, {})) call();
    if (!m_Updating.empty()) {
        const Clock::time_point now = m_Now();
        for (std::size_t i = 0; i < m_Updating.size(); ++i) {
            UpdateItem& item = m_Updating[i];
            if (item.retryAt && *item.retryAt <= now) {
                // Cleared before the restart; otherwise the same retry would start again on every
                // Update.
                item.retryAt.reset();
                StartDownload(item);
            }
        }
    }
    if (m_Check && m_Check->done) {
        // Hardly waits, because done is the last thing Run sets.
        m_CheckThread.join();
        // m_Check is emptied and the findings stored before the callback runs, so the callback can
        // call UpdateResources directly; it would be refused while m_Check is set.
        std::unique_ptr<CheckJob> job = std::move(m_Check);
        m_ToUpdate = std::move(job->toUpdate);
        m_ToUpdateGroup = job->group;
        if (job->moved > 0 || job->removed > 0) {
            Log::Info("Resource: {} read-write copies gave way to the package, {} files no longer listed were removed",
                      job->moved, job->removed);
        }
        if (job->callback) {
            job->callback(job->moved, job->removed, static_cast<int>(m_ToUpdate.size()), job->totalLength,
                          job->totalCompressedLength);
        }
    }
}

void ResourceUpdater::Shutdown()
{
    if (m_IsShutdown) return;
    // Comes before the flag is set, because StopUpdateResources cancels downloads only while the
    // updater is not shut down.
    StopUpdateResources();
    if (m_VersionListSerialId != 0) m_Download.RemoveDownload(m_VersionListSerialId);
    m_VersionListSerialId = 0;
    m_IsShutdown = true;
    // Waits for a running check to finish, as it cannot be interrupted. The job must not be freed
    // earlier, since the thread still writes to it.
    if (m_CheckThread.joinable()) m_CheckThread.join();
    m_Check.reset();
    // Answers still waiting are dropped uncalled, as is the callback of an unfinished check.
    m_Deferred.clear();
}

}  // namespace fw
