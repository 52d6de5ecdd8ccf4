/*
 * Holds the shared camera list in a function-local static, created on first use.
 */
#include "platform/rig/CameraRegistry.h"

namespace rig {

std::vector<VirtualCamera*>& CameraRegistry::All()
{
    static std::vector<VirtualCamera*> cameras;
    return cameras;
}

}  // namespace rig
