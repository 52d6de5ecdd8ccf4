#pragma once
#include <vector>

namespace rig {

class VirtualCamera;

// Every virtual camera alive, in the order they were made; brains pick from those of their engine.
class CameraRegistry {
public:
    static std::vector<VirtualCamera*>& All();
};

}  // namespace rig
