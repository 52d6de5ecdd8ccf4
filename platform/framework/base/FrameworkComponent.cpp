/*
 * Supplies empty per-frame and shutdown defaults, so derived components override selectively.
 */
#include "platform/framework/base/FrameworkComponent.h"

namespace fw {

FrameworkComponent::~FrameworkComponent() = default;

void FrameworkComponent::Update(float, float) {}

void FrameworkComponent::Shutdown() {}

}  // namespace fw
