#pragma once
#include "platform/framework/base/FrameworkComponent.h"

namespace fw {

// File systems inside resource packs. Holds nothing yet: registered so the hub can reach it.
class FileSystemComponent : public FrameworkComponent {
public:
    ~FileSystemComponent() override;
};

}  // namespace fw
