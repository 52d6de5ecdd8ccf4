#pragma once
// The updatable resource modes behind the resource component. In the data folder:
//
//   resources/                       the read-write folder, consulted before the packaged assets
//   update/ResourceVersionList.txt   the last version list downloaded (ResourceVersionList)
//   update/staging/                  downloads in progress; never read as resources
//
// The server holds, under the update prefix address, the version list as
// "ResourceVersionList.<hash>.z" and each resource as "<name>.<hash>.z" (hash: the CRC-32 in eight
// lower-case hex digits), each one zlib stream. A download is used only when its compressed length
// and hash, and then its inflated length and hash, match the list; it is then renamed into place,
// so a resource is always either the old file or the whole new one.
//
// Names come from the list, that is from the server: each is checked (ResourceVersionList) and its
// path must stay inside the read-write folder, links included. Everything here runs on the main
// thread; files are hashed and written on worker threads, and every callback comes from Update,
// never inside the call that asked for it.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/framework/resource/ResourceVersionList.h"

namespace fw {

class DownloadComponent;
class EventComponent;

enum class CheckVersionListResult { Updated = 0, NeedUpdate };

struct UpdateVersionListCallbacks {
    std::function<void(const std::string& downloadPath, const std::string& downloadUri)> success;
    std::function<void(const std::string& downloadUri, const std::string& errorMessage)> failure;
};

using CheckResourcesCompleteCallback =
    std::function<void(int movedCount, int removedCount, int updateCount, std::int64_t updateTotalLength,
                       std::int64_t updateTotalCompressedLength)>;
using UpdateResourcesCompleteCallback = std::function<void(const std::string& resourceGroup, bool result)>;

class ResourceUpdater {
public:
    // Resources of this group are fetched on demand when the mode updates while playing.
    static constexpr std::string_view ON_DEMAND_GROUP = "ondemand";
    // The group an update reports: the start-up update has none, the on-demand one this.
    static constexpr std::string_view EXTEND_GROUP = "extend";
    static constexpr int kDefaultUpdateRetryCount = 3;
    // A failed download is tried again after this wait, doubled for each later attempt (1 s, then
    // 2 s), so a short network blip does not use up every attempt at once.
    static constexpr std::chrono::milliseconds kDefaultRetryDelay{1000};
    using Clock = std::chrono::steady_clock;
    // A version list longer than this is refused before it is inflated.
    static constexpr std::int32_t kMaxVersionListLength = 32 * 1024 * 1024;

    ResourceUpdater(std::filesystem::path dataDir, DownloadComponent& download, EventComponent& events,
                    const void* eventSender);
    ResourceUpdater(const ResourceUpdater&) = delete;
    ResourceUpdater& operator=(const ResourceUpdater&) = delete;
    ~ResourceUpdater();

    const std::filesystem::path& ReadWritePath() const { return m_ReadWritePath; }
    const std::filesystem::path& VersionListPath() const { return m_VersionListPath; }

    // Where the version list and the resources are downloaded from; a trailing '/' is dropped.
    void SetUpdatePrefixUri(std::string uri);
    const std::string& UpdatePrefixUri() const { return m_UpdatePrefixUri; }
    std::string VersionListUri(std::int32_t hashCode) const;
    std::string ResourceUri(const ResourceVersionEntry& entry) const;
    // The files' names under the prefix, as the server holds them.
    static std::string VersionListFileName(std::int32_t hashCode);
    static std::string ResourceFileName(const ResourceVersionEntry& entry);

    // Attempts per resource before the update counts it failed.
    void SetUpdateRetryCount(int count) { m_UpdateRetryCount = count < 1 ? 1 : count; }
    int UpdateRetryCount() const { return m_UpdateRetryCount; }
    void SetRetryDelay(std::chrono::milliseconds first)
    {
        m_RetryDelay = first.count() < 0 ? Clock::duration{} : first;
    }
    // Test seam: the real-time clock the retry waits are measured on.
    void SetClock(std::function<Clock::time_point()> now) { m_Now = std::move(now); }
    // Told the name of each resource replaced in the read-write folder.
    void SetResourceReplacedHandler(std::function<void(const std::string& name)> handler)
    {
        m_ResourceReplaced = std::move(handler);
    }

    // Reads the local version list; it needs an update when it is missing, unreadable or of
    // another internal resource version.
    CheckVersionListResult CheckVersionList(std::int32_t latestInternalResourceVersion);
    const ResourceVersionList* VersionList() const { return m_VersionList ? &*m_VersionList : nullptr; }
    void UpdateVersionList(std::int32_t length, std::int32_t hashCode, std::int32_t compressedLength,
                           std::int32_t compressedHashCode, UpdateVersionListCallbacks callbacks);

    // Compares every listed resource (without the on-demand group when `deferOnDemand`) with the
    // read-write folder and the read-only roots. A read-write copy that the read-only roots make
    // needless is removed (moved), as is every read-write file the list no longer names (removed).
    void CheckResources(bool deferOnDemand, std::vector<std::filesystem::path> readOnlyRoots,
                        CheckResourcesCompleteCallback callback);
    // The same check over the named resources only (the on-demand list); it moves and removes
    // nothing. A name the list does not hold is logged and left out.
    void CheckExtendResources(const std::vector<std::string>& names, std::vector<std::filesystem::path> readOnlyRoots,
                              CheckResourcesCompleteCallback callback);
    // Downloads what the last check found, raising the four resource-update events; calls back once
    // when every resource has succeeded or used its attempts.
    void UpdateResources(UpdateResourcesCompleteCallback callback);
    // Ends the running update without its callback; its downloads in progress are dropped.
    void StopUpdateResources();

    bool IsChecking() const { return m_Check != nullptr; }
    bool IsUpdating() const { return !m_Updating.empty(); }
    // Resources the last check found and no update has taken yet.
    int UpdateWaitingCount() const { return static_cast<int>(m_ToUpdate.size()); }

    void Update();
    // Stops the update and waits for the check; nothing is called back afterwards.
    void Shutdown();

private:
    struct CheckJob;
    struct UpdateItem {
        ResourceVersionEntry entry;
        int retryCount = 0;
        int serialId = 0;
        bool done = false;
        std::optional<Clock::time_point> retryAt;  // a failed attempt waits for its next one
    };

    void StartCheck(std::unique_ptr<CheckJob> job);
    void StartDownload(UpdateItem& item);
    UpdateItem* FindItem(std::string_view name);
    void OnDownloadSuccess(const std::string& name);
    void OnDownloadFailure(const std::string& name, const std::string& message);
    void Defer(std::function<void()> call) { m_Deferred.push_back(std::move(call)); }
    bool LoadVersionList();
    std::filesystem::path NextPartPath();

    std::filesystem::path m_ReadWritePath;
    std::filesystem::path m_VersionListPath;
    std::filesystem::path m_StagingPath;
    DownloadComponent& m_Download;
    EventComponent& m_Events;
    const void* m_EventSender;
    std::string m_UpdatePrefixUri;
    int m_UpdateRetryCount = kDefaultUpdateRetryCount;
    Clock::duration m_RetryDelay = kDefaultRetryDelay;
    std::function<Clock::time_point()> m_Now = [] { return Clock::now(); };
    std::function<void(const std::string&)> m_ResourceReplaced;
    std::optional<ResourceVersionList> m_VersionList;
    int m_VersionListSerialId = 0;

    std::unique_ptr<CheckJob> m_Check;
    std::thread m_CheckThread;

    std::vector<ResourceVersionEntry> m_ToUpdate;  // found by the last check
    std::string m_ToUpdateGroup;
    std::vector<UpdateItem> m_Updating;
    std::string m_UpdatingGroup;
    UpdateResourcesCompleteCallback m_UpdateCallback;
    bool m_UpdateFailed = false;

    std::vector<std::function<void()>> m_Deferred;
    std::uint64_t m_NextPart = 0;
    bool m_IsShutdown = false;
};

}  // namespace fw
