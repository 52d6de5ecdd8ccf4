#include "game/events/ShootCameraInputEventArgs.h"

namespace game {

fw::PoolPtr<ShootCameraInputEventArgs> ShootCameraInputEventArgs::Create(bool inputStopped)
{
    auto e = fw::ReferencePool::Acquire<ShootCameraInputEventArgs>();
    e->m_InputStopped = inputStopped;
    return e;
}

// UserData is left as it was.
void ShootCameraInputEventArgs::Clear() { m_InputStopped = false; }

}  // namespace game
