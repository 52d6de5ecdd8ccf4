/*
 * Fills a pooled failure event with the attempt count, the limit and the message, and resets it
 * again. The counts are stored as given; the caller has already counted the attempt being
 * reported.
 */
#include "platform/framework/resource/ResourceUpdateFailureEventArgs.h"

#include <utility>

namespace fw {

PoolPtr<ResourceUpdateFailureEventArgs> ResourceUpdateFailureEventArgs::Create(std::string name,
                                                                               std::string downloadUri, int retryCount,
                                                                               int totalRetryCount,
                                                                               std::string errorMessage)
{
    auto e = ReferencePool::Acquire<ResourceUpdateFailureEventArgs>();
    e->m_Name = std::move(name);
    e->m_DownloadUri = std::move(downloadUri);
    e->m_RetryCount = retryCount;
    e->m_TotalRetryCount = totalRetryCount;
    e->m_ErrorMessage = std::move(errorMessage);
    return e;
}

// Returns each field to its empty or zero state, so that a reused object holds no old error text.
void ResourceUpdateFailureEventArgs::Clear()
{
    m_Name.clear();
    m_DownloadUri.clear();
    m_RetryCount = 0;
    m_TotalRetryCount = 0;
    m_ErrorMessage.clear();
}

}  // namespace fw
