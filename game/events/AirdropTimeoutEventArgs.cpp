/*
 * Hands out a pooled signal that carries no data, so Clear is empty.
 */
#include "game/events/AirdropTimeoutEventArgs.h"

namespace game {

fw::PoolPtr<AirdropTimeoutEventArgs> AirdropTimeoutEventArgs::Create()
{
    return fw::ReferencePool::Acquire<AirdropTimeoutEventArgs>();
}

void AirdropTimeoutEventArgs::Clear() {}

}  // namespace game
