/*
 * Declares the pooled event that WebRequestComponent::Update fires when a request ends with an
 * error message. Create takes an instance from the reference pool and fills it, the getters read
 * it, and Clear empties it for the next use.
 */
#pragma once
#include <string>

#include "platform/framework/events/EventArgs.h"
#include "platform/framework/base/ReferencePool.h"

namespace fw {

// A web request failed: its serial id, address, what went wrong and the request's user data.
class WebRequestFailureEventArgs : public EventArgs {
public:
    static int EventId() { return EventIdOf<WebRequestFailureEventArgs>(); }
    int Id() const override { return EventId(); }

    static PoolPtr<WebRequestFailureEventArgs> Create(int serialId, std::string webRequestUri, std::string errorMessage,
                                                      void* userData);
    void Clear() override;

    int SerialId() const { return m_SerialId; }
    const std::string& WebRequestUri() const { return m_WebRequestUri; }
    const std::string& ErrorMessage() const { return m_ErrorMessage; }
    void* UserData() const { return m_UserData; }

private:
    int m_SerialId = 0;
    std::string m_WebRequestUri;
    std::string m_ErrorMessage;
    // Passed through as given, neither owned nor freed here.
    void* m_UserData = nullptr;
};

}  // namespace fw
