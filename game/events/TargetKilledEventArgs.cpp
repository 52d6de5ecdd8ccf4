/*
 * Fills a pooled kill event with the killed type and a shared list of kill kinds.
 */
#include "game/events/TargetKilledEventArgs.h"

#include <utility>

namespace game {

fw::PoolPtr<TargetKilledEventArgs> TargetKilledEventArgs::Create(TargetType killedType,
                                                                 std::shared_ptr<const std::vector<KillKind>> killKinds)
{
    auto e = fw::ReferencePool::Acquire<TargetKilledEventArgs>();
    e->m_KilledType = killedType;
    // Moves the pointer, not the list, so later changes by its owner show through.
    e->m_KillKinds = std::move(killKinds);
    return e;
}

// KilledType is left as it was.
void TargetKilledEventArgs::Clear() { m_KillKinds = {}; }

}  // namespace game
