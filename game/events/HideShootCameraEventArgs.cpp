#include "game/events/HideShootCameraEventArgs.h"

namespace game {

fw::PoolPtr<HideShootCameraEventArgs> HideShootCameraEventArgs::Create(bool animated, bool thenStartArea,
                                                                       const std::any& /*userData*/)
{
    auto e = fw::ReferencePool::Acquire<HideShootCameraEventArgs>();
    e->m_Animated = animated;
    e->m_ThenStartArea = thenStartArea;
    return e;
}

// Nothing is reset: Create sets Animated and ThenStartArea again.
void HideShootCameraEventArgs::Clear() {}

}  // namespace game
