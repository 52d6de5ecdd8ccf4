/*
 * Fills a pooled event for a finished unload and empties it again, dropping the user data pointer
 * without freeing what it points to.
 */
#include "platform/framework/scene/UnloadSceneSuccessEventArgs.h"

#include <utility>

namespace fw {

PoolPtr<UnloadSceneSuccessEventArgs> UnloadSceneSuccessEventArgs::Create(std::string sceneAssetName, void* userData)
{
    auto e = ReferencePool::Acquire<UnloadSceneSuccessEventArgs>();
    e->m_SceneAssetName = std::move(sceneAssetName);
    e->m_UserData = userData;
    return e;
}

void UnloadSceneSuccessEventArgs::Clear()
{
    m_SceneAssetName.clear();
    m_UserData = nullptr;
}

}  // namespace fw
