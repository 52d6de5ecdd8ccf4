#pragma once
#include <any>

#include "platform/framework/events/EventArgs.h"
#include "platform/framework/base/ReferencePool.h"

namespace game {

// The player has arrived at the new area.
class PlayerMoveToNewAreaFinishEventArgs final : public fw::EventArgs {
public:
    static int EventId() { return fw::EventIdOf<PlayerMoveToNewAreaFinishEventArgs>(); }

    PlayerMoveToNewAreaFinishEventArgs() = default;

    // The user data is not kept.
    static fw::PoolPtr<PlayerMoveToNewAreaFinishEventArgs> Create(const std::any& userData = {});

    void Clear() override;
    int Id() const override { return EventId(); }

    const std::any& UserData() const { return m_UserData; }

private:
    std::any m_UserData;
};

}  // namespace game
