#include "game/events/GameResultEventArgs.h"

#include <utility>

namespace game {

fw::PoolPtr<GameResultEventArgs> GameResultEventArgs::Create(LevelResult result, std::any userData)
{
    auto e = fw::ReferencePool::Acquire<GameResultEventArgs>();
    e->m_Result = result;
    e->m_UserData = std::move(userData);
    return e;
}

// UserData is left as it was.
void GameResultEventArgs::Clear() { m_Result = LevelResult::Fail; }

}  // namespace game
