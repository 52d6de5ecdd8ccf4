#pragma once
#include <string>

#include "platform/framework/events/EventArgs.h"
#include "platform/framework/base/ReferencePool.h"

namespace fw {

// An asset a scene depends on has loaded. Scene files carry no separately loaded assets, so
// nothing fires it; loaders subscribe it for scenes that do.
class LoadSceneDependencyAssetEventArgs : public EventArgs {
public:
    static int EventId() { return EventIdOf<LoadSceneDependencyAssetEventArgs>(); }
    int Id() const override { return EventId(); }

    static PoolPtr<LoadSceneDependencyAssetEventArgs> Create(std::string sceneAssetName,
                                                             std::string dependencyAssetName, int loadedCount,
                                                             int totalCount, void* userData);
    void Clear() override;

    const std::string& SceneAssetName() const { return m_SceneAssetName; }
    const std::string& DependencyAssetName() const { return m_DependencyAssetName; }
    int LoadedCount() const { return m_LoadedCount; }
    int TotalCount() const { return m_TotalCount; }
    void* UserData() const { return m_UserData; }

private:
    std::string m_SceneAssetName;
    std::string m_DependencyAssetName;
    int m_LoadedCount = 0;
    int m_TotalCount = 0;
    void* m_UserData = nullptr;
};

}  // namespace fw
