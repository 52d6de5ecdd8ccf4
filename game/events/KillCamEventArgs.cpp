#include "game/events/KillCamEventArgs.h"

namespace game {

fw::PoolPtr<KillCamEventArgs> KillCamEventArgs::Create(bool active)
{
    auto e = fw::ReferencePool::Acquire<KillCamEventArgs>();
    e->m_Active = active;
    return e;
}

// Nothing is reset: Create sets Active again.
void KillCamEventArgs::Clear() {}

}  // namespace game
