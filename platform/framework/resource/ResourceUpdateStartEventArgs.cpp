/*
 * Fills a pooled start event and resets it again. The retry count tells a first attempt, which has
 * 0, from a repeat of the same resource, which has 1 or more.
 */
#include "platform/framework/resource/ResourceUpdateStartEventArgs.h"

#include <utility>

namespace fw {

PoolPtr<ResourceUpdateStartEventArgs> ResourceUpdateStartEventArgs::Create(std::string name, std::string downloadPath,
                                                                           std::string downloadUri, int currentLength,
                                                                           int compressedLength, int retryCount)
{
    auto e = ReferencePool::Acquire<ResourceUpdateStartEventArgs>();
    e->m_Name = std::move(name);
    e->m_DownloadPath = std::move(downloadPath);
    e->m_DownloadUri = std::move(downloadUri);
    e->m_CurrentLength = currentLength;
    e->m_CompressedLength = compressedLength;
    e->m_RetryCount = retryCount;
    return e;
}

// Covers the same six fields that Create sets; one left out here would keep its old value in a
// cleared object.
void ResourceUpdateStartEventArgs::Clear()
{
    m_Name.clear();
    m_DownloadPath.clear();
    m_DownloadUri.clear();
    m_CurrentLength = 0;
    m_CompressedLength = 0;
    m_RetryCount = 0;
}

}  // namespace fw
