/*
 * Stores the entity id in a pooled event and ignores the user data; Clear returns the id to -1.
 */
#include "game/events/HideTargetEntityEventArgs.h"

namespace game {

fw::PoolPtr<HideTargetEntityEventArgs> HideTargetEntityEventArgs::Create(int entityId, const std::any& /*userData*/)
{
    auto e = fw::ReferencePool::Acquire<HideTargetEntityEventArgs>();
    e->m_EntityId = entityId;
    return e;
}

void HideTargetEntityEventArgs::Clear() { m_EntityId = -1; }

}  // namespace game
