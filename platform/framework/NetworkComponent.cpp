/*
 * Defines the network component's destructor out of line, with default behaviour.
 */
#include "platform/framework/NetworkComponent.h"

namespace fw {

NetworkComponent::~NetworkComponent() = default;

}  // namespace fw
