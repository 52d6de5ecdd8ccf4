#pragma once
#include "platform/framework/events/EventArgs.h"
#include "platform/framework/base/ReferencePool.h"

namespace game {

// A task reward has been claimed; the task list refreshes.
class TaskRefreshEventArgs final : public fw::EventArgs {
public:
    static int EventId() { return fw::EventIdOf<TaskRefreshEventArgs>(); }

    TaskRefreshEventArgs() = default;

    static fw::PoolPtr<TaskRefreshEventArgs> Create();

    void Clear() override;
    int Id() const override { return EventId(); }
};

}  // namespace game
