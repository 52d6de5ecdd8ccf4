/*
 * Supplies the data-free clear signal from the pool, which leaves Clear nothing to do.
 */
#include "game/events/ClearTipsEventArgs.h"

namespace game {

fw::PoolPtr<ClearTipsEventArgs> ClearTipsEventArgs::Create()
{
    return fw::ReferencePool::Acquire<ClearTipsEventArgs>();
}

void ClearTipsEventArgs::Clear() {}

}  // namespace game
