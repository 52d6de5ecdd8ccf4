#pragma once
#include "platform/framework/events/EventArgs.h"
#include "platform/framework/base/ReferencePool.h"

namespace game {

// A signal to the battle HUD.
class BattleSignalEventArgs final : public fw::EventArgs {
public:
    static int EventId() { return fw::EventIdOf<BattleSignalEventArgs>(); }

    BattleSignalEventArgs() = default;

    static fw::PoolPtr<BattleSignalEventArgs> Create();

    void Clear() override;
    int Id() const override { return EventId(); }
};

}  // namespace game
