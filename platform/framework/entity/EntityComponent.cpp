#include "platform/framework/entity/EntityComponent.h"

namespace fw {

EntityComponent::~EntityComponent() = default;

}  // namespace fw
