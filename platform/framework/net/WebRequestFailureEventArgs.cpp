/*
 * Fills a pooled failure event and resets it for reuse.
 */
#include "platform/framework/net/WebRequestFailureEventArgs.h"

#include <utility>

namespace fw {

PoolPtr<WebRequestFailureEventArgs> WebRequestFailureEventArgs::Create(int serialId, std::string webRequestUri,
                                                                       std::string errorMessage, void* userData)
{
    // May be a reused instance, so all four fields are set below.
    auto e = ReferencePool::Acquire<WebRequestFailureEventArgs>();
    e->m_SerialId = serialId;
    e->m_WebRequestUri = std::move(webRequestUri);
    e->m_ErrorMessage = std::move(errorMessage);
    e->m_UserData = userData;
    return e;
}

// Forgets the user-data pointer without freeing what it points to.
void WebRequestFailureEventArgs::Clear()
{
    m_SerialId = 0;
    m_WebRequestUri.clear();
    m_ErrorMessage.clear();
    m_UserData = nullptr;
}

}  // namespace fw
