#pragma once
#include "platform/framework/events/EventArgs.h"
#include "platform/framework/base/ReferencePool.h"

namespace game {

// Shows or hides a part of the battle HUD.
class BattleToggleEventArgs final : public fw::EventArgs {
public:
    static int EventId() { return fw::EventIdOf<BattleToggleEventArgs>(); }

    BattleToggleEventArgs() = default;

    static fw::PoolPtr<BattleToggleEventArgs> Create(bool show);

    void Clear() override;
    int Id() const override { return EventId(); }

    bool Show() const { return m_Show; }

private:
    bool m_Show = false;
};

}  // namespace game
