#pragma once
#include "platform/framework/base/FrameworkComponent.h"

namespace fw {

// Object pools. Holds nothing yet: registered so the hub can reach it.
class ObjectPoolComponent : public FrameworkComponent {
public:
    ~ObjectPoolComponent() override;
};

}  // namespace fw
