#pragma once
#include "platform/framework/events/EventArgs.h"
#include "platform/framework/base/ReferencePool.h"

namespace game {

// The coin balance changed; what shows it refreshes. Settled is false for each coin of a flight
// that lands and true once the balance is final.
class CoinChangedEventArgs final : public fw::EventArgs {
public:
    static int EventId() { return fw::EventIdOf<CoinChangedEventArgs>(); }

    CoinChangedEventArgs() = default;

    static fw::PoolPtr<CoinChangedEventArgs> Create(bool settled);

    void Clear() override { m_Settled = false; }
    int Id() const override { return EventId(); }

    bool Settled() const { return m_Settled; }

private:
    bool m_Settled = false;
};

}  // namespace game
