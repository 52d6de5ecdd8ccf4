/*
 * Fills a pooled event with the entity id and mode; the user data is ignored.
 */
#include "game/events/HideEntityInLevelEventArgs.h"

namespace game {

fw::PoolPtr<HideEntityInLevelEventArgs> HideEntityInLevelEventArgs::Create(int entityId, bool recordOnly,
                                                                           const std::any& /*userData*/)
{
    auto e = fw::ReferencePool::Acquire<HideEntityInLevelEventArgs>();
    e->m_EntityId = entityId;
    // Has to be set on every Create: Clear resets only the id, so an earlier true would carry
    // over.
    e->m_RecordOnly = recordOnly;
    return e;
}

// RecordOnly is left as it was.
void HideEntityInLevelEventArgs::Clear() { m_EntityId = -1; }

}  // namespace game
