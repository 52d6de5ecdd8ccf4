#include "platform/framework/entity/ObjectPoolComponent.h"

namespace fw {

ObjectPoolComponent::~ObjectPoolComponent() = default;

}  // namespace fw
