#pragma once
#include "platform/framework/base/FrameworkComponent.h"

namespace fw {

// Network channels. Holds nothing yet: registered so the hub can reach it.
class NetworkComponent : public FrameworkComponent {
public:
    ~NetworkComponent() override;
};

}  // namespace fw
