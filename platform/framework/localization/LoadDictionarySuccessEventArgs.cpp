/*
 * Fills a pooled success event in Create and puts each of its fields back to its default in Clear,
 * so that a reused object shows no earlier load.
 */
#include "platform/framework/localization/LoadDictionarySuccessEventArgs.h"

#include <utility>

namespace fw {

PoolPtr<LoadDictionarySuccessEventArgs> LoadDictionarySuccessEventArgs::Create(std::string dictionaryAssetName,
                                                                               float duration, void* userData)
{
    auto e = ReferencePool::Acquire<LoadDictionarySuccessEventArgs>();
    e->m_DictionaryAssetName = std::move(dictionaryAssetName);
    e->m_Duration = duration;
    e->m_UserData = userData;
    return e;
}

void LoadDictionarySuccessEventArgs::Clear()
{
    m_DictionaryAssetName.clear();
    m_Duration = 0.0f;
    // The event does not own the user data, so nothing is freed.
    m_UserData = nullptr;
}

}  // namespace fw
