#pragma once
#include <any>

#include "platform/framework/events/EventArgs.h"
#include "platform/framework/base/ReferencePool.h"

namespace game {

// The player fired a shot; its bullet has been used.
class PlayerShootEventArgs final : public fw::EventArgs {
public:
    static int EventId() { return fw::EventIdOf<PlayerShootEventArgs>(); }

    PlayerShootEventArgs() = default;

    // The user data is not kept.
    static fw::PoolPtr<PlayerShootEventArgs> Create(const std::any& userData = {});

    void Clear() override;
    int Id() const override { return EventId(); }

    const std::any& UserData() const { return m_UserData; }

private:
    std::any m_UserData;
};

}  // namespace game
