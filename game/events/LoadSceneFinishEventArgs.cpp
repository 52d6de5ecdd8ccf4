/*
 * Create fills a pooled event with the scene id and the moved-in user data.
 */
#include "game/events/LoadSceneFinishEventArgs.h"

#include <utility>

namespace game {

fw::PoolPtr<LoadSceneFinishEventArgs> LoadSceneFinishEventArgs::Create(int sceneId, std::any userData)
{
    auto e = fw::ReferencePool::Acquire<LoadSceneFinishEventArgs>();
    e->m_SceneId = sceneId;
    // An omitted argument arrives as an empty std::any and overwrites what an earlier use left.
    e->m_UserData = std::move(userData);
    return e;
}

// UserData is left as it was.
void LoadSceneFinishEventArgs::Clear() { m_SceneId = -1; }

}  // namespace game
