/*
 * Fills and resets a pooled event about one loaded dependency of a scene.
 */
#include "platform/framework/scene/LoadSceneDependencyAssetEventArgs.h"

#include <utility>

namespace fw {

// Sets every field, so no value from an earlier use remains. The strings are taken by value and
// moved in; the counts are stored unchecked.
PoolPtr<LoadSceneDependencyAssetEventArgs> LoadSceneDependencyAssetEventArgs::Create(std::string sceneAssetName,
                                                                                     std::string dependencyAssetName,
                                                                                     int loadedCount, int totalCount,
                                                                                     void* userData)
{
    auto e = ReferencePool::Acquire<LoadSceneDependencyAssetEventArgs>();
    e->m_SceneAssetName = std::move(sceneAssetName);
    e->m_DependencyAssetName = std::move(dependencyAssetName);
    e->m_LoadedCount = loadedCount;
    e->m_TotalCount = totalCount;
    e->m_UserData = userData;
    return e;
}

// Forgets the user data pointer without freeing it, so its owner must. A new field needs resetting
// here too.
void LoadSceneDependencyAssetEventArgs::Clear()
{
    m_SceneAssetName.clear();
    m_DependencyAssetName.clear();
    m_LoadedCount = 0;
    m_TotalCount = 0;
    m_UserData = nullptr;
}

}  // namespace fw
