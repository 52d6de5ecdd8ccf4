#include "game/events/BulletCountChangeEventArgs.h"

namespace game {

fw::PoolPtr<BulletCountChangeEventArgs> BulletCountChangeEventArgs::Create(int bulletCount, bool refilled)
{
    auto e = fw::ReferencePool::Acquire<BulletCountChangeEventArgs>();
    e->m_BulletCount = bulletCount;
    e->m_Refilled = refilled;
    return e;
}

// Nothing is reset: Create sets BulletCount and Refilled again.
void BulletCountChangeEventArgs::Clear() {}

}  // namespace game
