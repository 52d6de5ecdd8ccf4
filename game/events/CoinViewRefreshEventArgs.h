#pragma once
#include "platform/framework/events/EventArgs.h"
#include "platform/framework/base/ReferencePool.h"

namespace game {

// A flying coin landed; the coin bar plays its refresh.
class CoinViewRefreshEventArgs final : public fw::EventArgs {
public:
    static int EventId() { return fw::EventIdOf<CoinViewRefreshEventArgs>(); }

    CoinViewRefreshEventArgs() = default;

    static fw::PoolPtr<CoinViewRefreshEventArgs> Create(int count);

    void Clear() override;
    int Id() const override { return EventId(); }

    int Count() const { return m_Count; }

private:
    int m_Count = 0;
};

}  // namespace game
