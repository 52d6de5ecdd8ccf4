/*
 * Declares a pooled event that carries one visibility flag from Create to its handlers.
 */
#pragma once
#include "platform/framework/events/EventArgs.h"
#include "platform/framework/base/ReferencePool.h"

namespace game {

// Shows or hides the coin bar's coin item.
class TopCoinVisibleEventArgs final : public fw::EventArgs {
public:
    static int EventId() { return fw::EventIdOf<TopCoinVisibleEventArgs>(); }

    TopCoinVisibleEventArgs() = default;

    static fw::PoolPtr<TopCoinVisibleEventArgs> Create(bool visible);

    void Clear() override;
    int Id() const override { return EventId(); }

    bool Visible() const { return m_Visible; }

private:
    // False means hide, so an instance that Create has not filled reads as a request to hide.
    bool m_Visible = false;
};

}  // namespace game
