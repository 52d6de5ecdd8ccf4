#include "game/events/CoinTargetHitEventArgs.h"

namespace game {

fw::PoolPtr<CoinTargetHitEventArgs> CoinTargetHitEventArgs::Create(const eng::Vec3& position, double amount,
                                                                   float flyParam)
{
    auto e = fw::ReferencePool::Acquire<CoinTargetHitEventArgs>();
    e->m_Position = position;
    e->m_Amount = amount;
    e->m_FlyParam = flyParam;
    return e;
}

// Nothing is reset: Create sets Position, Amount and FlyParam again.
void CoinTargetHitEventArgs::Clear() {}

}  // namespace game
