/*
 * Fills a pooled success event and empties it again, moving the body in rather than copying it.
 */
#include "platform/framework/net/WebRequestSuccessEventArgs.h"

#include <utility>

namespace fw {

// The by-value parameters let a caller hand over its buffers with std::move;
// WebRequestComponent::Update does so with the body and copies the address.
PoolPtr<WebRequestSuccessEventArgs> WebRequestSuccessEventArgs::Create(int serialId, std::string webRequestUri,
                                                                       std::vector<std::uint8_t> webResponseBytes,
                                                                       void* userData)
{
    auto e = ReferencePool::Acquire<WebRequestSuccessEventArgs>();
    e->m_SerialId = serialId;
    e->m_WebRequestUri = std::move(webRequestUri);
    e->m_WebResponseBytes = std::move(webResponseBytes);
    e->m_UserData = userData;
    return e;
}

void WebRequestSuccessEventArgs::Clear()
{
    m_SerialId = 0;
    m_WebRequestUri.clear();
    // A pooled instance should not keep a large answer alive.
    std::vector<std::uint8_t>().swap(m_WebResponseBytes);
    m_UserData = nullptr;
}

}  // namespace fw
