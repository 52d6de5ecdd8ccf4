/*
 * Defines the object pool component's destructor out of line, defaulted.
 */
#include "platform/framework/ObjectPoolComponent.h"

namespace fw {

ObjectPoolComponent::~ObjectPoolComponent() = default;

}  // namespace fw
