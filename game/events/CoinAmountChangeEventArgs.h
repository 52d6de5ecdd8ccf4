/*
 * Carries the balance to handlers as a plain copy, set by Create and zeroed by Clear.
 */
#pragma once
#include "platform/framework/events/EventArgs.h"
#include "platform/framework/base/ReferencePool.h"

namespace game {

// The coin balance after PlayerDataCenter.SetCoin stored it.
class CoinAmountChangeEventArgs final : public fw::EventArgs {
public:
    static int EventId() { return fw::EventIdOf<CoinAmountChangeEventArgs>(); }

    CoinAmountChangeEventArgs() = default;

    static fw::PoolPtr<CoinAmountChangeEventArgs> Create(float balance);

    void Clear() override { m_Balance = 0.0f; }
    int Id() const override { return EventId(); }

    float Balance() const { return m_Balance; }

private:
    // A float holds every whole number only up to 16,777,216; 16,777,217 is already rounded to
    // that value.
    float m_Balance = 0.0f;
};

}  // namespace game
