#pragma once
#include <any>

#include "platform/framework/events/EventArgs.h"
#include "platform/framework/base/ReferencePool.h"

namespace game {

// The player is sent to the next area.
class PlayerAreaChangeEventArgs final : public fw::EventArgs {
public:
    static int EventId() { return fw::EventIdOf<PlayerAreaChangeEventArgs>(); }

    PlayerAreaChangeEventArgs() = default;

    // The user data is not kept.
    static fw::PoolPtr<PlayerAreaChangeEventArgs> Create(int areaIndex, const std::any& userData = {});

    void Clear() override;
    int Id() const override { return EventId(); }

    int AreaIndex() const { return m_AreaIndex; }
    const std::any& UserData() const { return m_UserData; }

private:
    int m_AreaIndex = -1;
    std::any m_UserData;
};

}  // namespace game
