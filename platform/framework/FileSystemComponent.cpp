/*
 * Defines the file system component's destructor out of line, defaulted.
 */
#include "platform/framework/FileSystemComponent.h"

namespace fw {

FileSystemComponent::~FileSystemComponent() = default;

}  // namespace fw
