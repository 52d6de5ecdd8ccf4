/*
 * Defines the destructor out of line, with the default member cleanup.
 */
#include "platform/framework/net/NetworkComponent.h"

namespace fw {

NetworkComponent::~NetworkComponent() = default;

}  // namespace fw
