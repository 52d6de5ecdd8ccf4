/*
 * Fills a pooled failure event in Create and resets each of its fields in Clear, so that a reused
 * object carries nothing over from an earlier load.
 */
#include "platform/framework/localization/LoadDictionaryFailureEventArgs.h"

#include <utility>

namespace fw {

PoolPtr<LoadDictionaryFailureEventArgs> LoadDictionaryFailureEventArgs::Create(std::string dictionaryAssetName,
                                                                               std::string errorMessage, void* userData)
{
    auto e = ReferencePool::Acquire<LoadDictionaryFailureEventArgs>();
    e->m_DictionaryAssetName = std::move(dictionaryAssetName);
    e->m_ErrorMessage = std::move(errorMessage);
    e->m_UserData = userData;
    return e;
}

void LoadDictionaryFailureEventArgs::Clear()
{
    m_DictionaryAssetName.clear();
    m_ErrorMessage.clear();
    // Drops the pointer only; what it points to is not freed here.
    m_UserData = nullptr;
}

}  // namespace fw
