/*
 * Defines this component's destructor out of line, with default behaviour.
 */
#include "platform/framework/base/DebuggerComponent.h"

namespace fw {

DebuggerComponent::~DebuggerComponent() = default;

}  // namespace fw
