#pragma once
#include "platform/framework/base/FrameworkComponent.h"

namespace fw {

// The debugger window. Holds nothing yet: registered so the hub can reach it.
class DebuggerComponent : public FrameworkComponent {
public:
    ~DebuggerComponent() override;
};

}  // namespace fw
