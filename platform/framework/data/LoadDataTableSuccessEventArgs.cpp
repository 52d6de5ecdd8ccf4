/*
 * Takes a LoadDataTableSuccessEventArgs from the reference pool, fills it with the details of a
 * finished load, and clears it again.
 */
#include "platform/framework/data/LoadDataTableSuccessEventArgs.h"

namespace fw {

PoolPtr<LoadDataTableSuccessEventArgs> LoadDataTableSuccessEventArgs::Create(std::string dataTableAssetName,
                                                                             float duration, void* userData)
{
    auto e = ReferencePool::Acquire<LoadDataTableSuccessEventArgs>();
    e->m_DataTableAssetName = std::move(dataTableAssetName);
    e->m_Duration = duration;
    e->m_UserData = userData;
    return e;
}

// Resets every field Create sets; the user data is only let go, not freed.
void LoadDataTableSuccessEventArgs::Clear()
{
    m_DataTableAssetName.clear();
    m_Duration = 0.0f;
    m_UserData = nullptr;
}

}  // namespace fw
