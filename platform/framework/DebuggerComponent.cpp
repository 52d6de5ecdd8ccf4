/*
 * Defines the debugger component's destructor out of line, with default behaviour.
 */
#include "platform/framework/DebuggerComponent.h"

namespace fw {

DebuggerComponent::~DebuggerComponent() = default;

}  // namespace fw
