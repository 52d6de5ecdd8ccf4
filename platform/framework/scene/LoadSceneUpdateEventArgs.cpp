/*
 * Fills a pooled progress event from the arguments of one load and resets it, so that a reused
 * object carries nothing over.
 */
#include "platform/framework/scene/LoadSceneUpdateEventArgs.h"

#include <utility>

namespace fw {

PoolPtr<LoadSceneUpdateEventArgs> LoadSceneUpdateEventArgs::Create(std::string sceneAssetName, float progress,
                                                                   void* userData)
{
    auto e = ReferencePool::Acquire<LoadSceneUpdateEventArgs>();
    e->m_SceneAssetName = std::move(sceneAssetName);
    e->m_Progress = progress;
    e->m_UserData = userData;
    return e;
}

void LoadSceneUpdateEventArgs::Clear()
{
    // Keep in step with Create: whatever it sets is reset here.
    m_SceneAssetName.clear();
    m_Progress = 0.0f;
    m_UserData = nullptr;
}

}  // namespace fw
