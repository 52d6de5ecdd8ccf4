/*
 * Acquires the argument-free aim event from the reference pool; Clear has nothing to reset.
 */
#include "game/events/AimPressEventArgs.h"

namespace game {

fw::PoolPtr<AimPressEventArgs> AimPressEventArgs::Create() { return fw::ReferencePool::Acquire<AimPressEventArgs>(); }

void AimPressEventArgs::Clear() {}

}  // namespace game
