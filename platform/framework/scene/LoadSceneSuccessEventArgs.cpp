/*
 * Fills and resets a pooled event for a scene that has loaded.
 */
#include "platform/framework/scene/LoadSceneSuccessEventArgs.h"

#include <utility>

namespace fw {

PoolPtr<LoadSceneSuccessEventArgs> LoadSceneSuccessEventArgs::Create(std::string sceneAssetName, float duration,
                                                                     void* userData)
{
    auto e = ReferencePool::Acquire<LoadSceneSuccessEventArgs>();
    e->m_SceneAssetName = std::move(sceneAssetName);
    e->m_Duration = duration;
    e->m_UserData = userData;
    return e;
}

// Returns the fields to their empty state; whatever the user data points to is left untouched.
void LoadSceneSuccessEventArgs::Clear()
{
    m_SceneAssetName.clear();
    m_Duration = 0.0f;
    m_UserData = nullptr;
}

}  // namespace fw
