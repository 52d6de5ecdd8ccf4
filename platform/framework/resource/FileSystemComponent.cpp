/*
 * Gives the otherwise empty component its out-of-line destructor.
 */
#include "platform/framework/resource/FileSystemComponent.h"

namespace fw {

FileSystemComponent::~FileSystemComponent() = default;

}  // namespace fw
