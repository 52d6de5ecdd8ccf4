/*
 * Create records a state change in a pooled event and drops the user data; Clear resets the level
 * pointer and both states.
 */
#include "game/events/LevelStateChangeEventArgs.h"

namespace game {

fw::PoolPtr<LevelStateChangeEventArgs> LevelStateChangeEventArgs::Create(const LevelData* levelInfo,
                                                                         LevelState oldState, LevelState newState,
                                                                         const std::any& /*userData*/)
{
    auto e = fw::ReferencePool::Acquire<LevelStateChangeEventArgs>();
    // Only the pointer is stored, so the level data must stay alive while handlers use it.
    e->m_LevelInfo = levelInfo;
    e->m_OldState = oldState;
    e->m_NewState = newState;
    return e;
}

// UserData is left as it was.
void LevelStateChangeEventArgs::Clear()
{
    m_LevelInfo = nullptr;
    m_OldState = LevelState::None;
    m_NewState = LevelState::None;
}

}  // namespace game
