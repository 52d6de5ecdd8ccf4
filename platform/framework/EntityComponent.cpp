/*
 * Defines the entity component's destructor out of line, with default behaviour.
 */
#include "platform/framework/EntityComponent.h"

namespace fw {

EntityComponent::~EntityComponent() = default;

}  // namespace fw
