#pragma once
#include "platform/framework/base/FrameworkComponent.h"

namespace fw {

// The debugger window: registered so the hub can reach it; the debug form is the game's own.
class DebuggerComponent : public FrameworkComponent {
public:
    ~DebuggerComponent() override;
};

}  // namespace fw
