#include "game/events/PlayerAreaChangeEventArgs.h"

namespace game {

fw::PoolPtr<PlayerAreaChangeEventArgs> PlayerAreaChangeEventArgs::Create(int areaIndex, const std::any& /*userData*/)
{
    auto e = fw::ReferencePool::Acquire<PlayerAreaChangeEventArgs>();
    e->m_AreaIndex = areaIndex;
    return e;
}

// UserData is left as it was.
void PlayerAreaChangeEventArgs::Clear() { m_AreaIndex = -1; }

}  // namespace game
