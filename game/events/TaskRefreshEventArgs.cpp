/*
 * Acquires a pooled event that carries no data, so Clear resets nothing.
 */
#include "game/events/TaskRefreshEventArgs.h"

namespace game {

fw::PoolPtr<TaskRefreshEventArgs> TaskRefreshEventArgs::Create()
{
    return fw::ReferencePool::Acquire<TaskRefreshEventArgs>();
}

void TaskRefreshEventArgs::Clear() {}

}  // namespace game
