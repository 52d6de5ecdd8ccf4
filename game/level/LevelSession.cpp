/*
 * Takes a session from the reference pool and binds it to a level view it does not own.
 */
#include "game/level/LevelSession.h"

namespace game {

fw::PoolPtr<LevelSession> LevelSession::Create(const LevelData& levelData)
{
    auto session = fw::ReferencePool::Acquire<LevelSession>();
    session->m_LevelData = &levelData;
    return session;
}

void LevelSession::Clear()
{
    m_LevelData = nullptr;
    m_Layout = nullptr;
}

}  // namespace game
