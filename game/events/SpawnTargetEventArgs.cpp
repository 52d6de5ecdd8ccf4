#include "game/events/SpawnTargetEventArgs.h"

namespace game {

fw::PoolPtr<SpawnTargetEventArgs> SpawnTargetEventArgs::Create(int targetId, const TargetSerializableData* targetPoint)
{
    auto e = fw::ReferencePool::Acquire<SpawnTargetEventArgs>();
    e->m_TargetId = targetId;
    e->m_TargetPoint = targetPoint;
    return e;
}

// TargetPoint is left as it was.
void SpawnTargetEventArgs::Clear() { m_TargetId = -1; }

}  // namespace game
