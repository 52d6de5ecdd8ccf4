#pragma once
#include <string>

#include "platform/framework/events/EventArgs.h"
#include "platform/framework/base/ReferencePool.h"

namespace fw {

// A resource download has failed: its name, its address, the failed attempts so far, the attempts
// allowed and what went wrong.
class ResourceUpdateFailureEventArgs : public EventArgs {
public:
    static int EventId() { return EventIdOf<ResourceUpdateFailureEventArgs>(); }
    int Id() const override { return EventId(); }

    static PoolPtr<ResourceUpdateFailureEventArgs> Create(std::string name, std::string downloadUri, int retryCount,
                                                          int totalRetryCount, std::string errorMessage);
    void Clear() override;

    const std::string& Name() const { return m_Name; }
    const std::string& DownloadUri() const { return m_DownloadUri; }
    int RetryCount() const { return m_RetryCount; }
    int TotalRetryCount() const { return m_TotalRetryCount; }
    const std::string& ErrorMessage() const { return m_ErrorMessage; }

private:
    std::string m_Name;
    std::string m_DownloadUri;
    int m_RetryCount = 0;
    int m_TotalRetryCount = 0;
    std::string m_ErrorMessage;
};

}  // namespace fw
