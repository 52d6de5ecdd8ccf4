/*
 * Fills and resets a pooled event that carries a scene's load error.
 */
#include "platform/framework/scene/LoadSceneFailureEventArgs.h"

#include <utility>

namespace fw {

PoolPtr<LoadSceneFailureEventArgs> LoadSceneFailureEventArgs::Create(std::string sceneAssetName,
                                                                     std::string errorMessage, void* userData)
{
    auto e = ReferencePool::Acquire<LoadSceneFailureEventArgs>();
    e->m_SceneAssetName = std::move(sceneAssetName);
    e->m_ErrorMessage = std::move(errorMessage);
    e->m_UserData = userData;
    return e;
}

// Must cover every field Create sets; the user data is dropped, not freed.
void LoadSceneFailureEventArgs::Clear()
{
    m_SceneAssetName.clear();
    m_ErrorMessage.clear();
    m_UserData = nullptr;
}

}  // namespace fw
