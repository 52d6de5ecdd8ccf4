/*
 * Fills pooled failure args in Create and puts them back to their defaults in Clear, so a reused
 * object carries nothing over from an earlier request.
 */
#include "platform/framework/entity/ShowEntityFailureEventArgs.h"

#include <utility>

namespace fw {

PoolPtr<ShowEntityFailureEventArgs> ShowEntityFailureEventArgs::Create(int entityId, std::type_index logicType,
                                                                       std::string assetName, std::string groupName,
                                                                       std::string errorMessage, std::any userData)
{
    // The object may have served before, so every field is assigned.
    auto e = ReferencePool::Acquire<ShowEntityFailureEventArgs>();
    e->m_EntityId = entityId;
    e->m_LogicType = logicType;
    e->m_AssetName = std::move(assetName);
    e->m_GroupName = std::move(groupName);
    e->m_ErrorMessage = std::move(errorMessage);
    e->m_UserData = std::move(userData);
    return e;
}

void ShowEntityFailureEventArgs::Clear()
{
    m_EntityId = 0;
    m_LogicType = typeid(void);
    m_AssetName.clear();
    m_GroupName.clear();
    m_ErrorMessage.clear();
    // Destroys the held user data here, so a cleared object does not keep it alive.
    m_UserData.reset();
}

}  // namespace fw
