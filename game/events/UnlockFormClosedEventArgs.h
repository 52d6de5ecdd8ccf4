#pragma once
#include "platform/framework/events/EventArgs.h"
#include "platform/framework/base/ReferencePool.h"

namespace game {

// An unlock or box form closed; AfterReward when it follows a reward flight.
class UnlockFormClosedEventArgs final : public fw::EventArgs {
public:
    static int EventId() { return fw::EventIdOf<UnlockFormClosedEventArgs>(); }

    UnlockFormClosedEventArgs() = default;

    static fw::PoolPtr<UnlockFormClosedEventArgs> Create(bool afterReward);

    void Clear() override;
    int Id() const override { return EventId(); }

    bool AfterReward() const { return m_AfterReward; }

private:
    bool m_AfterReward = false;
};

}  // namespace game
