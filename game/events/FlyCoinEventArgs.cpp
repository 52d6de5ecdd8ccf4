/*
 * Packs a coin flight's data into a pooled event, taking over the key string and the follow-up
 * event by move.
 */
#include "game/events/FlyCoinEventArgs.h"

#include <utility>

namespace game {

fw::PoolPtr<FlyCoinEventArgs> FlyCoinEventArgs::Create(double amount, const eng::Vec3& from, std::string targetKey,
                                                       fw::PoolPtr<fw::EventArgs> followUp)
{
    auto e = fw::ReferencePool::Acquire<FlyCoinEventArgs>();
    e->m_Amount = amount;
    e->m_From = from;
    e->m_TargetKey = std::move(targetKey);
    e->m_FollowUp = std::move(followUp);
    return e;
}

// From is left as it was.
void FlyCoinEventArgs::Clear()
{
    m_Amount = 0.0;
    m_TargetKey.clear();
    // Drops a follow-up that no handler took, so the cleared event no longer owns it.
    m_FollowUp = {};
}

}  // namespace game
