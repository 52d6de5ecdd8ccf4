#pragma once
#include "game/events/SignalEventArgs.h"

namespace game {

// A task reward has been claimed; the task list refreshes.
class TaskRefreshEventArgs final : public SignalEventArgs<TaskRefreshEventArgs> {};

}  // namespace game
