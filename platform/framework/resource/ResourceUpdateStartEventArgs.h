#pragma once
#include <string>

#include "platform/framework/events/EventArgs.h"
#include "platform/framework/base/ReferencePool.h"

namespace fw {

// A resource download has begun: its name, where it goes, its address, the bytes so far, its
// compressed length and the failed attempts before this one.
class ResourceUpdateStartEventArgs : public EventArgs {
public:
    static int EventId() { return EventIdOf<ResourceUpdateStartEventArgs>(); }
    int Id() const override { return EventId(); }

    static PoolPtr<ResourceUpdateStartEventArgs> Create(std::string name, std::string downloadPath,
                                                        std::string downloadUri, int currentLength,
                                                        int compressedLength, int retryCount);
    void Clear() override;

    const std::string& Name() const { return m_Name; }
    const std::string& DownloadPath() const { return m_DownloadPath; }
    const std::string& DownloadUri() const { return m_DownloadUri; }
    int CurrentLength() const { return m_CurrentLength; }
    int CompressedLength() const { return m_CompressedLength; }
    int RetryCount() const { return m_RetryCount; }

private:
    std::string m_Name;
    std::string m_DownloadPath;
    std::string m_DownloadUri;
    int m_CurrentLength = 0;
    int m_CompressedLength = 0;
    int m_RetryCount = 0;
};

}  // namespace fw
