/*
 * Takes a LoadConfigFailureEventArgs from the reference pool, fills it with the details of a
 * failed load, and clears it again.
 */
#include "platform/framework/data/LoadConfigFailureEventArgs.h"

#include <utility>

namespace fw {

PoolPtr<LoadConfigFailureEventArgs> LoadConfigFailureEventArgs::Create(std::string configAssetName,
                                                                       std::string errorMessage, void* userData)
{
    auto e = ReferencePool::Acquire<LoadConfigFailureEventArgs>();
    e->m_ConfigAssetName = std::move(configAssetName);
    e->m_ErrorMessage = std::move(errorMessage);
    e->m_UserData = userData;
    return e;
}

// Must reset every field Create sets, so that a reused object carries nothing over.
void LoadConfigFailureEventArgs::Clear()
{
    m_ConfigAssetName.clear();
    m_ErrorMessage.clear();
    m_UserData = nullptr;
}

}  // namespace fw
