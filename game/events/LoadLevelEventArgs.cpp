/*
 * Create fills a pooled event with the level pointer and the moved-in user data.
 */
#include "game/events/LoadLevelEventArgs.h"

#include <utility>

namespace game {

fw::PoolPtr<LoadLevelEventArgs> LoadLevelEventArgs::Create(const LevelData* levelInfo, std::any userData)
{
    auto e = fw::ReferencePool::Acquire<LoadLevelEventArgs>();
    e->m_LevelInfo = levelInfo;
    // Assigned even when empty, which replaces any value that Clear left in place.
    e->m_UserData = std::move(userData);
    return e;
}

// UserData is left as it was.
void LoadLevelEventArgs::Clear() { m_LevelInfo = nullptr; }

}  // namespace game
