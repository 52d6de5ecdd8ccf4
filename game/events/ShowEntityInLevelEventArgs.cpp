/*
 * Packs a request to show an entity into a pooled event: type id, optional logic type, callback
 * and shared show data.
 */
#include "game/events/ShowEntityInLevelEventArgs.h"

#include <utility>

namespace game {

fw::PoolPtr<ShowEntityInLevelEventArgs> ShowEntityInLevelEventArgs::Create(int entityTypeId,
                                                                           std::optional<std::type_index> logicType,
                                                                           std::function<void(fw::Entity&)> onShown,
                                                                           std::shared_ptr<EntityShowData> showData,
                                                                           const std::any& /*userData*/)
{
    auto e = fw::ReferencePool::Acquire<ShowEntityInLevelEventArgs>();
    e->m_EntityTypeId = entityTypeId;
    e->m_LogicType = logicType;
    // Moved, so whatever the callable captured is not copied again.
    e->m_OnShown = std::move(onShown);
    e->m_ShowData = std::move(showData);
    return e;
}

// Resets all four values; dropping the callback matters because a pooled instance would otherwise
// keep its captures alive.
void ShowEntityInLevelEventArgs::Clear()
{
    m_EntityTypeId = -1;
    m_LogicType = {};
    m_OnShown = {};
    m_ShowData = {};
}

}  // namespace game
