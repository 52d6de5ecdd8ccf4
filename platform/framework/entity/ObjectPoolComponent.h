#pragma once
#include "platform/framework/base/FrameworkComponent.h"

namespace fw {

// Object pools: registered so the hub can reach it; entity groups keep their own pools.
class ObjectPoolComponent : public FrameworkComponent {
public:
    ~ObjectPoolComponent() override;
};

}  // namespace fw
