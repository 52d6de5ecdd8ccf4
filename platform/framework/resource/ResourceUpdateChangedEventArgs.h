#pragma once
#include <string>

#include "platform/framework/events/EventArgs.h"
#include "platform/framework/base/ReferencePool.h"

namespace fw {

// A resource download has received more bytes: its name, where it goes, its address, the compressed
// bytes so far and its compressed length.
class ResourceUpdateChangedEventArgs : public EventArgs {
public:
    static int EventId() { return EventIdOf<ResourceUpdateChangedEventArgs>(); }
    int Id() const override { return EventId(); }

    static PoolPtr<ResourceUpdateChangedEventArgs> Create(std::string name, std::string downloadPath,
                                                          std::string downloadUri, int currentLength,
                                                          int compressedLength);
    void Clear() override;

    const std::string& Name() const { return m_Name; }
    const std::string& DownloadPath() const { return m_DownloadPath; }
    const std::string& DownloadUri() const { return m_DownloadUri; }
    int CurrentLength() const { return m_CurrentLength; }
    int CompressedLength() const { return m_CompressedLength; }

private:
    std::string m_Name;
    std::string m_DownloadPath;
    std::string m_DownloadUri;
    int m_CurrentLength = 0;
    int m_CompressedLength = 0;
};

}  // namespace fw
