/*
 * Fills a pooled event with the name, reason and user data of a failed unload, and empties all
 * three again so that a reused object shows nothing of an earlier failure.
 */
#include "platform/framework/scene/UnloadSceneFailureEventArgs.h"

#include <utility>

namespace fw {

PoolPtr<UnloadSceneFailureEventArgs> UnloadSceneFailureEventArgs::Create(std::string sceneAssetName,
                                                                         std::string errorMessage, void* userData)
{
    auto e = ReferencePool::Acquire<UnloadSceneFailureEventArgs>();
    e->m_SceneAssetName = std::move(sceneAssetName);
    e->m_ErrorMessage = std::move(errorMessage);
    e->m_UserData = userData;
    return e;
}

void UnloadSceneFailureEventArgs::Clear()
{
    m_SceneAssetName.clear();
    m_ErrorMessage.clear();
    m_UserData = nullptr;
}

}  // namespace fw
