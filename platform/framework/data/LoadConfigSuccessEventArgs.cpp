/*
 * Takes a LoadConfigSuccessEventArgs from the reference pool, fills it with the details of a
 * finished load, and clears it again.
 */
#include "platform/framework/data/LoadConfigSuccessEventArgs.h"

#include <utility>

namespace fw {

PoolPtr<LoadConfigSuccessEventArgs> LoadConfigSuccessEventArgs::Create(std::string configAssetName, float duration,
                                                                       void* userData)
{
    auto e = ReferencePool::Acquire<LoadConfigSuccessEventArgs>();
    e->m_ConfigAssetName = std::move(configAssetName);
    e->m_Duration = duration;
    e->m_UserData = userData;
    return e;
}

// Resets every field Create sets; the user data pointer is dropped, not freed.
void LoadConfigSuccessEventArgs::Clear()
{
    m_ConfigAssetName.clear();
    m_Duration = 0.0f;
    m_UserData = nullptr;
}

}  // namespace fw
