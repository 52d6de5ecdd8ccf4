/*
 * Fills a pooled success event and resets it again. Both lengths are plain integers side by side,
 * so the order at the call matters: inflated length first, compressed length second.
 */
#include "platform/framework/resource/ResourceUpdateSuccessEventArgs.h"

#include <utility>

namespace fw {

PoolPtr<ResourceUpdateSuccessEventArgs> ResourceUpdateSuccessEventArgs::Create(std::string name,
                                                                               std::string downloadPath,
                                                                               std::string downloadUri, int length,
                                                                               int compressedLength)
{
    auto e = ReferencePool::Acquire<ResourceUpdateSuccessEventArgs>();
    e->m_Name = std::move(name);
    e->m_DownloadPath = std::move(downloadPath);
    e->m_DownloadUri = std::move(downloadUri);
    e->m_Length = length;
    e->m_CompressedLength = compressedLength;
    return e;
}

// Empties the strings and zeroes both lengths, so a cleared object tells nothing of the resource
// it last described.
void ResourceUpdateSuccessEventArgs::Clear()
{
    m_Name.clear();
    m_DownloadPath.clear();
    m_DownloadUri.clear();
    m_Length = 0;
    m_CompressedLength = 0;
}

}  // namespace fw
