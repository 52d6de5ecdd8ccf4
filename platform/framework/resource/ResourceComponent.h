#pragma once
// Loads assets by name for the editor and package resource modes. An asset name is a path relative
// to the asset roots, e.g. "tables/Gun.txt"; it is resolved only inside a root, so a name with a
// ".." part, an absolute path or a backslash is refused with an error, as is a name that a link
// leads out of its root. Roots are searched in the order they were added: the package mode puts the
// build's generated assets before the source assets, the editor mode has the source assets alone.
//
// Files are read on a worker thread (background loading) or, with background loading off, by this
// component's own Update (deferred). Either way the callbacks run on the main thread, in a later
// Update, never inside LoadAsset; among the loads that finish in one frame the higher priority
// completes first. A loaded asset stays cached until UnloadAsset, so a second load of it completes
// from memory.
//
// The updatable modes (EnableUpdates) put the read-write folder in the data folder before the
// other roots and add the version check and the resource update, which ResourceUpdater carries
// out; a resource it replaces drops out of the cache.
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/framework/base/FrameworkComponent.h"
#include "platform/framework/resource/LoadResourceStatus.h"
#include "platform/framework/resource/ResourceMode.h"
#include "platform/framework/resource/ResourceUpdater.h"

namespace fw {

class DownloadComponent;
class EventComponent;

using AssetBytes = std::vector<std::uint8_t>;

struct LoadAssetCallbacks {
    // (asset name, the asset's bytes, real seconds from request to completion, user data)
    std::function<void(const std::string&, const AssetBytes&, float, void*)> success;
    // (asset name, status, message, user data)
    std::function<void(const std::string&, LoadResourceStatus, const std::string&, void*)> failure;
};

class ResourceComponent : public FrameworkComponent {
public:
    explicit ResourceComponent(std::filesystem::path assetRoot = {});
    ~ResourceComponent() override;

    int Priority() const override { return ComponentPriority::Resource; }
    void Update(float elapseSeconds, float realElapseSeconds) override;
    // Stops the worker; loads still pending are dropped without callbacks.
    void Shutdown() override;

    void AddAssetRoot(std::filesystem::path root);
    const std::vector<std::filesystem::path>& AssetRoots() const { return m_Roots; }

    void SetResourceMode(ResourceMode mode) { m_Mode = mode; }
    ResourceMode GetResourceMode() const { return m_Mode; }
    // The variant whose variant-specific resources are used; empty means none.
    void SetCurrentVariant(std::string variant) { m_CurrentVariant = std::move(variant); }
    const std::string& CurrentVariant() const { return m_CurrentVariant; }
    // Readies the resources a package build carries. The callback runs on the main thread in a
    // later Update, never inside this call.
    void InitResources(std::function<void()> onComplete);
    // On (the default): files are read on the worker thread. Off: Update reads them.
    void SetLoadInBackground(bool background) { m_Background = background; }
    bool LoadInBackground() const { return m_Background; }

    void LoadAsset(const std::string& assetName, int priority, LoadAssetCallbacks callbacks, void* userData = nullptr);
    // True when the name is valid and an asset of that name exists under a root.
    bool HasAsset(std::string_view assetName) const;
    // Drops the cached asset. Loads of it still in flight complete as usual.
    void UnloadAsset(std::string_view assetName);
    bool IsAssetLoaded(std::string_view assetName) const;
    // Loads requested and not yet completed.
    int PendingLoadCount() const;

    // Empty when the name may be used; otherwise why it is refused.
    static std::string CheckAssetName(std::string_view assetName);
    // The file an asset name stands for, or nothing (invalid name, no such file, or outside its root).
    std::optional<std::filesystem::path> ResolveAssetPath(std::string_view assetName) const;

    // Updatable modes. EnableUpdates makes <dataDir>/resources the first asset root; the download
    // and event components must outlive this component (the framework shuts them down first).
    // Without it the update calls below log an error and answer in a later Update as having
    // nothing to do (checks) or as failed (downloads), so no caller waits for good.
    void EnableUpdates(const std::filesystem::path& dataDir, DownloadComponent& download, EventComponent& events);
    ResourceUpdater* Updater() const { return m_Updater.get(); }
    void SetUpdatePrefixUri(std::string updatePrefixUri);
    std::string UpdatePrefixUri() const;
    void SetUpdateRetryCount(int count);
    CheckVersionListResult CheckVersionList(std::int32_t latestInternalResourceVersion);
    void UpdateVersionList(std::int32_t versionListLength, std::int32_t versionListHashCode,
                           std::int32_t versionListCompressedLength, std::int32_t versionListCompressedHashCode,
                           UpdateVersionListCallbacks callbacks);
    // In the mode that updates while playing, the on-demand group waits for CheckExtendResources.
    void CheckResources(CheckResourcesCompleteCallback callback);
    void UpdateResources(UpdateResourcesCompleteCallback callback);
    void StopUpdateResources();
    // The on-demand list: asset names to fetch when first needed; each name is kept once.
    void AddExtendUpdateList(std::string extendName);
    const std::vector<std::string>& ExtendUpdateList() const { return m_ExtendUpdateList; }
    void CheckExtendResources(CheckResourcesCompleteCallback callback);

    // Text form of an asset's bytes.
    static std::string_view AsText(const AssetBytes& bytes)
    {
        return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
    }

private:
    struct Request;
    struct Result {
        LoadResourceStatus status = LoadResourceStatus::Success;
        std::string message;
        std::shared_ptr<const AssetBytes> bytes;
    };

    void WorkerLoop();
    bool RequireUpdater(const char* operation) const;
    std::vector<std::filesystem::path> ReadOnlyRoots() const;
    void StartWorker();
    void Complete(Request& request);

    std::vector<std::filesystem::path> m_Roots;
    ResourceMode m_Mode = ResourceMode::Package;
    std::string m_CurrentVariant;
    std::vector<std::function<void()>> m_InitResourcesCallbacks;
    bool m_Background = true;
    std::uint64_t m_NextSequence = 0;

    std::map<std::string, std::shared_ptr<const AssetBytes>, std::less<>> m_Cache;
    // Requests in flight, main thread only.
    std::vector<std::shared_ptr<Request>> m_Pending;

    // Shared with the worker.
    mutable std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::vector<std::shared_ptr<Request>> m_ToRead;
    bool m_Stopping = false;
    std::thread m_Worker;

    std::unique_ptr<ResourceUpdater> m_Updater;
    std::vector<std::string> m_ExtendUpdateList;
    std::vector<std::function<void()>> m_UpdateAnswers;  // answers without updates, for the next Update
};

}  // namespace fw
