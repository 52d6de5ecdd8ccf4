/*
 * Takes a LoadDataTableFailureEventArgs from the reference pool, fills it with the details of a
 * failed load, and clears it again.
 */
#include "platform/framework/data/LoadDataTableFailureEventArgs.h"

namespace fw {

PoolPtr<LoadDataTableFailureEventArgs> LoadDataTableFailureEventArgs::Create(std::string dataTableAssetName,
                                                                             std::string errorMessage, void* userData)
{
    auto e = ReferencePool::Acquire<LoadDataTableFailureEventArgs>();
    e->m_DataTableAssetName = std::move(dataTableAssetName);
    e->m_ErrorMessage = std::move(errorMessage);
    e->m_UserData = userData;
    return e;
}

// Must cover every field Create sets, so that no old message survives into a reuse.
void LoadDataTableFailureEventArgs::Clear()
{
    m_DataTableAssetName.clear();
    m_ErrorMessage.clear();
    m_UserData = nullptr;
}

}  // namespace fw
