/*
 * Carries a single on/off flag, so one event type reports both ends of the kill-cam and handlers
 * must check Active().
 */
#pragma once
#include "platform/framework/events/EventArgs.h"
#include "platform/framework/base/ReferencePool.h"

namespace game {

// The kill-cam started (true) or ended (false).
class KillCamEventArgs final : public fw::EventArgs {
public:
    static int EventId() { return fw::EventIdOf<KillCamEventArgs>(); }

    KillCamEventArgs() = default;

    static fw::PoolPtr<KillCamEventArgs> Create(bool active);

    void Clear() override;
    int Id() const override { return EventId(); }

    bool Active() const { return m_Active; }

private:
    // Not reset by Clear; its value comes from the latest Create.
    bool m_Active = false;
};

}  // namespace game
