#pragma once
#include "platform/framework/base/FrameworkComponent.h"

namespace fw {

// File systems inside resource packs: registered so the hub can reach it; the game mounts none.
class FileSystemComponent : public FrameworkComponent {
public:
    ~FileSystemComponent() override;
};

}  // namespace fw
