/*
 * Declares the pooled event that carries a whole answer body from WebRequestComponent::Update to
 * the listeners.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/framework/events/EventArgs.h"
#include "platform/framework/base/ReferencePool.h"

namespace fw {

// A web request was answered: its serial id, address, the answer's bytes and the request's user data.
class WebRequestSuccessEventArgs : public EventArgs {
public:
    // Static, so a listener can name the event without an instance; Id returns the same value
    // through the base class.
    static int EventId() { return EventIdOf<WebRequestSuccessEventArgs>(); }
    int Id() const override { return EventId(); }

    static PoolPtr<WebRequestSuccessEventArgs> Create(int serialId, std::string webRequestUri,
                                                      std::vector<std::uint8_t> webResponseBytes, void* userData);
    void Clear() override;

    int SerialId() const { return m_SerialId; }
    const std::string& WebRequestUri() const { return m_WebRequestUri; }
    // The reference is good only until Clear, which frees the buffer; a listener that needs the
    // bytes later must copy them.
    const std::vector<std::uint8_t>& GetWebResponseBytes() const { return m_WebResponseBytes; }
    void* UserData() const { return m_UserData; }

private:
    int m_SerialId = 0;
    std::string m_WebRequestUri;
    std::vector<std::uint8_t> m_WebResponseBytes;
    void* m_UserData = nullptr;
};

}  // namespace fw
