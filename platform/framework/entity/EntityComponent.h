#pragma once
#include "platform/framework/base/FrameworkComponent.h"

namespace fw {

// Entities shown and hidden by id from pools. Holds nothing yet: registered so the hub can reach it.
class EntityComponent : public FrameworkComponent {
public:
    ~EntityComponent() override;
    int Priority() const override { return ComponentPriority::Entity; }
};

}  // namespace fw
