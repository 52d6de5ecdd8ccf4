#pragma once
#include <string>

#include "platform/framework/events/EventArgs.h"
#include "platform/framework/base/ReferencePool.h"

namespace fw {

// A resource has been downloaded, checked and put in place: its name, its path, its address, its
// length and its compressed length.
class ResourceUpdateSuccessEventArgs : public EventArgs {
public:
    static int EventId() { return EventIdOf<ResourceUpdateSuccessEventArgs>(); }
    int Id() const override { return EventId(); }

    static PoolPtr<ResourceUpdateSuccessEventArgs> Create(std::string name, std::string downloadPath,
                                                          std::string downloadUri, int length, int compressedLength);
    void Clear() override;

    const std::string& Name() const { return m_Name; }
    const std::string& DownloadPath() const { return m_DownloadPath; }
    const std::string& DownloadUri() const { return m_DownloadUri; }
    int Length() const { return m_Length; }
    int CompressedLength() const { return m_CompressedLength; }

private:
    std::string m_Name;
    std::string m_DownloadPath;
    std::string m_DownloadUri;
    int m_Length = 0;
    int m_CompressedLength = 0;
};

}  // namespace fw
