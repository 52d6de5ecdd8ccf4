/*
 * Fills a pooled progress event from its arguments and resets it again. Create takes the strings
 * by value and moves them in, so a caller passing temporaries pays for no extra copy.
 */
#include "platform/framework/resource/ResourceUpdateChangedEventArgs.h"

#include <utility>

namespace fw {

PoolPtr<ResourceUpdateChangedEventArgs> ResourceUpdateChangedEventArgs::Create(std::string name,
                                                                               std::string downloadPath,
                                                                               std::string downloadUri,
                                                                               int currentLength, int compressedLength)
{
    auto e = ReferencePool::Acquire<ResourceUpdateChangedEventArgs>();
    e->m_Name = std::move(name);
    e->m_DownloadPath = std::move(downloadPath);
    e->m_DownloadUri = std::move(downloadUri);
    e->m_CurrentLength = currentLength;
    e->m_CompressedLength = compressedLength;
    return e;
}

// Puts back the defaults, so no old name or count stays in a reused object; a new field needs a
// line here and in Create.
void ResourceUpdateChangedEventArgs::Clear()
{
    m_Name.clear();
    m_DownloadPath.clear();
    m_DownloadUri.clear();
    m_CurrentLength = 0;
    m_CompressedLength = 0;
}

}  // namespace fw
