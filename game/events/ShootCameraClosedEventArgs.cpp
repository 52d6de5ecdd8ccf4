#include "game/events/ShootCameraClosedEventArgs.h"

#include <utility>

namespace game {

fw::PoolPtr<ShootCameraClosedEventArgs> ShootCameraClosedEventArgs::Create(std::function<void()> onClosed)
{
    auto e = fw::ReferencePool::Acquire<ShootCameraClosedEventArgs>();
    e->m_OnClosed = std::move(onClosed);
    return e;
}

// Nothing is reset: Create sets OnClosed again.
void ShootCameraClosedEventArgs::Clear() {}

}  // namespace game
