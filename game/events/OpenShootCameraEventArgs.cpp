#include "game/events/OpenShootCameraEventArgs.h"

namespace game {

fw::PoolPtr<OpenShootCameraEventArgs> OpenShootCameraEventArgs::Create(bool opened)
{
    auto e = fw::ReferencePool::Acquire<OpenShootCameraEventArgs>();
    e->m_Opened = opened;
    return e;
}

// Nothing is reset: Create sets Opened again.
void OpenShootCameraEventArgs::Clear() {}

}  // namespace game
