#pragma once
#include "platform/framework/base/FrameworkComponent.h"

namespace fw {

// Network channels: registered so the hub can reach it; the game opens none.
class NetworkComponent : public FrameworkComponent {
public:
    ~NetworkComponent() override;
};

}  // namespace fw
